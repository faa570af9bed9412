// Bitmap-font display lists compiled from the platform's glyphs.
#include "render/font_display_lists.h"

#include "platform/platform.h"

#include <GL/gl.h>

#include <vector>

namespace quor {

std::uint32_t CreateFontDisplayLists(std::int32_t Size, std::int32_t First, std::int32_t End) {
  const std::vector<TGlyphBitmap> Glyphs = Platform().RasteriseGlyphs(Size, First, End);
  const GLuint Base = glGenLists(static_cast<GLsizei>(Glyphs.size()));
  // Display lists copy pixel data when compiled, so the packing only matters while compiling.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  GLuint List = Base;
  for (const TGlyphBitmap& Glyph : Glyphs) {
    glNewList(List++, GL_COMPILE);
    glBitmap(Glyph.Width, Glyph.Rows, Glyph.OriginX, Glyph.OriginY, Glyph.Advance, 0.0f,
             Glyph.Bits.empty() ? nullptr : Glyph.Bits.data());
    glEndList();
  }
  glPopClientAttrib();
  return Base;
}

} // namespace quor
