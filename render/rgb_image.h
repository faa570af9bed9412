// TRgbImage: an 8-bit RGB picture, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace quor {

struct TRgbImage {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint8_t> Pixels;  // Width x Height x 3 bytes, top row first

  const std::uint8_t* PixelAt(std::int32_t X, std::int32_t Y) const {
    return Pixels.data() + (static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X)) * 3;
  }
};

} // namespace quor
