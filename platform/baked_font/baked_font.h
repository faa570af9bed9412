// The default font's glyphs baked into the program at build time, for backends with no font
// system of their own (the browser, Windows): the desktop's glyphs, bit for bit.
//
// Implements TPlatform::RasteriseGlyphs for those backends; no TPlatform of its own.
// Does not: rasterise a size or a character the build did not bake (a fatal error).
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quor {

struct TBakedGlyph {
  std::int32_t Width;  // pixels
  std::int32_t Rows;   // pixels
  float OriginX;
  float OriginY;
  float Advance;
  std::uint32_t BitsOffset;  // into TBakedFont::Bits; the glyph's rows as TGlyphBitmap::Bits holds them
};

struct TBakedFont {
  std::int32_t Size;   // the Size argument of RasteriseGlyphs the glyphs were made for
  std::int32_t First;  // the character code of Glyphs[0]; the rest follow one by one
  std::span<const TBakedGlyph> Glyphs;
  std::span<const std::uint8_t> Bits;
};

// The glyphs the build baked (the generated source that quor-font-baker writes defines it).
const TBakedFont& BakedDefaultFont();

// TPlatform::RasteriseGlyphs from the baked glyphs: a size or a character the build did not bake
// is a fatal error.
std::vector<TGlyphBitmap> RasteriseBakedGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End);

} // namespace quor
