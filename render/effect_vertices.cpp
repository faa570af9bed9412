// Client-array draws of effect vertices.
#include "render/effect_vertices.h"

#include "render/draw.h"

#include <GL/gl.h>

#include <cstddef>

namespace quor {
namespace {

template <typename TVertex>
void PointArrays(const std::vector<TVertex>& Vertices) {
  constexpr GLsizei Stride = sizeof(TVertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, Stride, &Vertices.front().X);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, Stride, &Vertices.front().S);
}

void Draw(unsigned Mode, std::size_t Count, float LastS, float LastT) {
  glDrawArrays(Mode, 0, static_cast<GLsizei>(Count));
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glTexCoord2f(LastS, LastT);
}

} // namespace

void DrawVertexArrays(unsigned Mode, const std::vector<TColoredVertex>& Vertices, float LastS, float LastT) {
  if (!Vertices.empty()) {
    PointArrays(Vertices);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, sizeof(TColoredVertex), &Vertices.front().Color.R);
    Draw(Mode, Vertices.size(), LastS, LastT);
    glDisableClientState(GL_COLOR_ARRAY);
  }
  SetColorWhite();
}

void DrawVertexArrays(unsigned Mode, const std::vector<TTexturedVertex>& Vertices, float LastS, float LastT) {
  if (Vertices.empty()) return;
  PointArrays(Vertices);
  Draw(Mode, Vertices.size(), LastS, LastT);
}

} // namespace quor
