// The portable player's bitmap font: the glyphs baked at build time, so that a game needs no
// FreeType, fontconfig or font package on the machine it plays on.
#include "platform/baked_font/baked_font.h"
#include "platform/sdl/sdl_platform.h"

namespace quor {

std::vector<TGlyphBitmap> TSdlPlatform::RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) {
  return RasteriseBakedGlyphs(Size, First, End);
}

} // namespace quor
