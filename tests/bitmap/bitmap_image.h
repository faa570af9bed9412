// Test helper: a bitmap's texture read back as 8-bit RGBA, and the producer chains tests build.
#pragma once

#include "bitmap/quor_bitmap.h"
#include "core/vector_types.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <vector>

namespace quor::test {

using TPixel = std::array<int, 4>;  // r, g, b, a, 0..255

inline constexpr TPixel TransparentBlack{0, 0, 0, 0};

struct TBitmapImage {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint8_t> Bytes;  // bottom row first

  // X from the left, Y from the bottom.
  TPixel At(std::int32_t X, std::int32_t Y) const;
};

// Binds the bitmap's texture (building it when it has none) and reads its image.
TBitmapImage ReadBitmap(TQuorBitmap& Bitmap);

// Appends a rectangle producer to the bitmap.
void AddRect(TQuorBitmap& Bitmap, const TRect4& Rect, const TColor4& Color);

// The 8-bit value a channel of 0..1 is stored as.
constexpr int ChannelByte(float Value) { return static_cast<int>(Value * 255.0f + 0.5f); }

// Each channel within one step of 8-bit rounding.
MATCHER_P(PixelNear, Expected, "is within 1 of " + ::testing::PrintToString(Expected)) {
  for (std::size_t I = 0; I < 4; ++I)
    if (arg[I] < Expected[I] - 1 || arg[I] > Expected[I] + 1) return false;
  return true;
}

} // namespace quor::test
