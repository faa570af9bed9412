// Test helper: an offscreen 800 x 600 window with a compatibility OpenGL context, and pixel reads.
#pragma once

#include "tests/support/fatal_error_capture.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace quor::test {

struct TPixel {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;
  bool operator==(const TPixel&) const = default;
  // Whether any colour channel is above the dark level.
  bool IsLit() const { return R > 24 || G > 24 || B > 24; }
};
std::ostream& operator<<(std::ostream& Out, const TPixel& Pixel);

constexpr std::int32_t WindowWidth = 800, WindowHeight = 600;

// Fixture base: the window and its context are opened once for the whole test program and stay
// current; tests read the back buffer, with (0, 0) at the lower left as OpenGL counts.
class OffscreenGL : public ThrowingFatalErrors {
protected:
  static void SetUpTestSuite();
  static TPixel ReadPixel(std::int32_t X, std::int32_t Y);
  // The whole back buffer, bottom row first.
  static std::vector<TPixel> ReadImage();
  // The pixel at an offset from the centre of the window.
  static TPixel ReadFromCentre(std::int32_t DX, std::int32_t DY) {
    return ReadPixel(WindowWidth / 2 + DX, WindowHeight / 2 + DY);
  }
};

} // namespace quor::test
