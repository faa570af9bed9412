// Client-array draws of effect vertices, in runs: the driver copies each run into a buffer it keeps
// for such copies, where one draw of a hundred thousand quads would have it map fresh memory. And
// a flush between runs: a software rasteriser bins the primitives of a whole frame before it draws
// any, and a hundred thousand small quads binned at once are tens of megabytes that it then reads
// back from memory tile by tile; flushed run by run, each run's bins are drawn while in cache. A draw
// of one run, as most are, flushes nothing.
#include "render/effect_vertices.h"

#include "render/draw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>

namespace quor {
namespace {

// A whole number of quads and of triangles, a few hundred kilobytes of vertices.
constexpr std::size_t RunVertices = 12 * 1024;

template <typename TVertex>
void DrawRuns(unsigned Mode, const std::vector<TVertex>& Vertices, float LastS, float LastT) {
  constexpr GLsizei Stride = sizeof(TVertex);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  if constexpr (requires(TVertex Vertex) { Vertex.Color; }) glEnableClientState(GL_COLOR_ARRAY);
  for (std::size_t First = 0; First < Vertices.size(); First += RunVertices) {
    if (First != 0) glFlush();
    const TVertex& Run = Vertices[First];
    glVertexPointer(2, GL_FLOAT, Stride, &Run.X);
    glTexCoordPointer(2, GL_FLOAT, Stride, &Run.S);
    if constexpr (requires(TVertex Vertex) { Vertex.Color; }) glColorPointer(4, GL_FLOAT, Stride, &Run.Color.R);
    glDrawArrays(Mode, 0, static_cast<GLsizei>(std::min(RunVertices, Vertices.size() - First)));
  }
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  if constexpr (requires(TVertex Vertex) { Vertex.Color; }) glDisableClientState(GL_COLOR_ARRAY);
  glTexCoord2f(LastS, LastT);
}

} // namespace

void DrawVertexArrays(unsigned Mode, const std::vector<TColoredVertex>& Vertices, float LastS, float LastT) {
  if (!Vertices.empty()) DrawRuns(Mode, Vertices, LastS, LastT);
  SetColorWhite();
}

void DrawVertexArrays(unsigned Mode, const std::vector<TTexturedVertex>& Vertices, float LastS, float LastT) {
  if (!Vertices.empty()) DrawRuns(Mode, Vertices, LastS, LastT);
}

} // namespace quor
