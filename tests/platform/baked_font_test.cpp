// The baked default font: the desktop backend's glyphs, bit for bit, and only those.
#include "platform/baked_font/baked_font.h"
#include "platform/headless/headless_platform.h"
#include "render/font.h"
#include "tests/support/fatal_error_capture.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quor {
namespace {

// Holds the baked glyphs to the ones the headless platform rasterises, field by field, over the
// whole drawn range. It then checks that a size or range outside the baked set ends in a fatal
// error instead of a partial result.
TEST(BakedFont, MatchesTheDesktopGlyphs) {
  constexpr std::int32_t First = TFont::FirstCode;
  constexpr std::int32_t End = TFont::FirstCode + TFont::DrawnGlyphCount;
  const std::vector<TGlyphBitmap> Desktop = HeadlessPlatform().RasteriseGlyphs(TFont::RasterSize, First, End);
  const std::vector<TGlyphBitmap> Baked = RasteriseBakedGlyphs(TFont::RasterSize, First, End);
  // Stops here on a mismatch, since the loop uses one index for both vectors.
  ASSERT_EQ(Baked.size(), Desktop.size());
  for (std::size_t I = 0; I < Baked.size(); ++I) {
    SCOPED_TRACE("character " + std::to_string(First + static_cast<std::int32_t>(I)));
    EXPECT_EQ(Baked[I].Width, Desktop[I].Width);
    EXPECT_EQ(Baked[I].Rows, Desktop[I].Rows);
    EXPECT_EQ(Baked[I].OriginX, Desktop[I].OriginX);
    EXPECT_EQ(Baked[I].OriginY, Desktop[I].OriginY);
    EXPECT_EQ(Baked[I].Advance, Desktop[I].Advance);
    EXPECT_EQ(Baked[I].Bits, Desktop[I].Bits);
  }
  // A sub-range starts at its own first character.
  EXPECT_EQ(RasteriseBakedGlyphs(TFont::RasterSize, 'A', 'B').front().Bits, Desktop['A' - First].Bits);
}

class BakedFontRefusal : public test::ThrowingFatalErrors {};

TEST_F(BakedFontRefusal, RefusesWhatWasNotBaked) {
  const std::int32_t End = TFont::FirstCode + TFont::DrawnGlyphCount;
  // Each tuple breaks one limit and keeps the other two valid: size 65, first character 32, or end
  // 128. The end is exclusive, so the allowed 127 stands for a last character of 126, as the
  // message says.
  for (const auto& [Size, First, Last] : {std::tuple{TFont::RasterSize + 1, TFont::FirstCode, End},
                                           std::tuple{TFont::RasterSize, TFont::FirstCode - 1, End},
                                           std::tuple{TFont::RasterSize, TFont::FirstCode, End + 1}})
    EXPECT_FATAL(RasteriseBakedGlyphs(Size, First, Last), "The built-in font has characters 33 to 126 at size 64 only");
}

} // namespace
} // namespace quor
