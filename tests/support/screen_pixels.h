// Test helper: pixels of the window's back buffer, with (0, 0) at the lower left as OpenGL counts.
#pragma once

#include "app/screen_size.h"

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

TScreenPixel ReadScreenPixel(std::int32_t X, std::int32_t Y);
// The pixel at an offset from the centre of the window.
inline TScreenPixel ReadFromCentre(std::int32_t DX, std::int32_t DY) {
  return ReadScreenPixel(ScreenWidth / 2 + DX, ScreenHeight / 2 + DY);
}
// The whole back buffer, bottom row first.
std::vector<TScreenPixel> ReadScreen();

} // namespace quor::test
