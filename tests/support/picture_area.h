// Test helper: counting the pixels of a rectangle of a picture that match a colour test, and
// comparing two pictures in a rectangle.
#pragma once

#include "tests/support/png_reader.h"

#include <functional>

namespace quor::test {

// A pixel rectangle, rows counted from the top as pictures store them; Right and Bottom excluded.
struct TPictureArea {
  int Left, Top, Right, Bottom;
};

int CountPixels(const TRgbImage& Picture, const TPictureArea& Area,
                const std::function<bool(int R, int G, int B)>& Matches);

// Whether A and B have the same pixels, byte for byte, in Area.
bool SameArea(const TRgbImage& A, const TRgbImage& B, const TPictureArea& Area);

} // namespace quor::test
