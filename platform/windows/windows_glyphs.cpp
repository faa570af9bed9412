// The default font's glyphs on Windows: the ones the build baked, so that text looks as on the desktop.
#include "platform/windows/windows_platform.h"

#include "platform/baked_font/baked_font.h"

namespace quor {

std::vector<TGlyphBitmap> TWindowsPlatform::RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) {
  return RasteriseBakedGlyphs(Size, First, End);
}

} // namespace quor
