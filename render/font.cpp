// Rendering the glyph bitmaps from bitmap-font display lists.
#include "render/font.h"

#include "core/component_manager.h"
#include "math/quor_math.h"
#include "render/font_display_lists.h"

#include <GL/gl.h>

#include <array>

namespace quor {
namespace {

constexpr float GlyphPixels = 64.0f;
constexpr float Baseline = -0.7f;  // 9.6 pixels above the bottom of the glyph

constexpr GLbitfield AllBuffers = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

// Draws the character centred across the bitmap, measuring its advance first: drawn from the
// left edge, the raster position ends at the advance width in pixels.
void DrawCentredCharacter(GLuint List) {
  glRasterPos2f(-1, 0);
  glCallList(List);
  std::array<GLfloat, 4> RasterPosition{};
  glGetFloatv(GL_CURRENT_RASTER_POSITION, RasterPosition.data());
  const float Advance = RasterPosition[0];
  // Clamped so that a character wider than the bitmap still starts inside it.
  glRasterPos2f(Clamp(-Advance / GlyphPixels, -1, 1), Baseline);
  glClear(AllBuffers);
  glCallList(List);
}

} // namespace

void TFont::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TFont::Glyphs>("Glyphs", PropComponentList).ElementsOf<TQuorBitmap>().Runtime();
}

TQuorBitmap* TFont::GetGlyph(std::int32_t Index) {
  if (!Built) BuildGlyphs();
  if (Index < 0 || Index >= Glyphs.GetCount()) return nullptr;
  return static_cast<TQuorBitmap*>(Glyphs.Get(Index));
}

void TFont::BuildGlyphs() {
  const GLuint Base = CreateFontDisplayLists(RasterSize, FirstCode, FirstCode + DrawnGlyphCount);
  for (std::int32_t I = 0; I < GlyphCount; ++I) {
    TQuorBitmap* const Glyph = CreateComponent<TQuorBitmap>(&Glyphs);
    Glyph->Width = 1;
    Glyph->Height = 1;
    Glyph->BeginRenderTo();
    glClearColor(0, 0, 0, 0);
    glClear(AllBuffers);
    glColor3f(1, 1, 1);
    if (I < DrawnGlyphCount) DrawCentredCharacter(Base + static_cast<GLuint>(I));
    Glyph->EndRenderTo();
  }
  glDeleteLists(Base, DrawnGlyphCount);
  Built = true;
}

QUOR_REGISTER_CLASS(TFont);

} // namespace quor
