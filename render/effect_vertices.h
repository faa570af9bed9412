// The vertices of the effects that draw many small primitives (particles, beams), laid out as
// OpenGL's client arrays read them, and the storage they are written into for a draw.
#pragma once

#include "core/vector_types.h"

#include <vector>

namespace quor {

// A textured, coloured corner of a particle's quad.
struct TColoredVertex {
  float X, Y;
  float S, T;
  TColor4 Color;
};

// A textured corner of a beam's triangle, in the current colour.
struct TTexturedVertex {
  float X, Y;
  float S, T;
};

// Working storage for one draw of such vertices, which every effect shares (drawing happens on
// the main thread only): its capacity, kept from frame to frame, spares an allocation per frame.
template <typename TVertex>
std::vector<TVertex>& DrawnVertices() {
  static std::vector<TVertex> Vertices;
  return Vertices;
}

// Draws Vertices (z = 0) as Mode primitives in one glDrawArrays, through the vertex, texture
// coordinate and, for TColoredVertex, colour arrays. Afterwards the current texture coordinate is
// LastTexCoord (what the vertex calls one by one would have left) and, for TColoredVertex, the
// current colour is white.
void DrawVertexArrays(unsigned Mode, const std::vector<TColoredVertex>& Vertices, float LastS, float LastT);
void DrawVertexArrays(unsigned Mode, const std::vector<TTexturedVertex>& Vertices, float LastS, float LastT);

} // namespace quor
