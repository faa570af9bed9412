// Test helper: the window's back buffer read as 8-bit RGBA pixels.
#pragma once

#include "core/screen_size.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace quor::test {

struct TScreenPixel {
  std::uint8_t R = 0, G = 0, B = 0, A = 0;
  bool operator==(const TScreenPixel&) const = default;
  // Whether any colour channel is above the dark level.
  bool IsLit() const { return R > 24 || G > 24 || B > 24; }
};
std::ostream& operator<<(std::ostream& Out, const TScreenPixel& Pixel);

// One pixel of the back buffer; (0, 0) is the lower left, as OpenGL counts.
TScreenPixel ReadScreenPixel(std::int32_t X, std::int32_t Y);
// The whole back buffer, bottom row first.
std::vector<TScreenPixel> ReadBackBufferPixels();

} // namespace quor::test
