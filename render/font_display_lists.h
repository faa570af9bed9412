// Bitmap-font display lists: one list per character that draws its glyph and advances.
#pragma once

#include <cstdint>

namespace quor {

// Builds End - First consecutive display lists from the platform's bold sans-serif font at a
// character height of Size + 4 pixels. The list
// named result + i draws character First + i at the current raster position with glBitmap and
// moves the raster position on by the glyph's advance width. Returns the first list's name;
// a font that cannot be found or loaded is fatal. Needs a current OpenGL context.
std::uint32_t CreateFontDisplayLists(std::int32_t Size, std::int32_t First, std::int32_t End);

} // namespace quor
