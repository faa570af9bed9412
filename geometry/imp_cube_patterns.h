// TImpCubePattern: what the polygoniser makes of a lattice cube, by which of its corners are
// positive: the edges of its six tetrahedra that carry vertices, each once, and the triangles
// between them, so that a cube looks up each of its vertices once and writes its triangles at once.
#pragma once

#include "geometry/imp_cell_table.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quor {

// The offset of corner N (0..7) from its cube's lowest cell.
constexpr TImpCell ImpCornerOffset(int N) { return {(N >> 2) & 1, (N >> 1) & 1, N & 1}; }

// The steps from a cell to the lattice neighbours below it that the cube split connects it to
// (the three axes, three face diagonals and one cube diagonal): the edges the cell owns.
constexpr std::array<TImpCell, 7> ImpOwnedEdgeSteps = {
    {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}, {-1, 1, 0}, {0, -1, 1}, {-1, 0, 1}, {-1, -1, 1}}};

// An edge of a cube between corners A and B, and the corner Owner whose owned edge Slot it is.
struct TImpCubeEdge {
  std::uint8_t A, B, Owner, Slot;
};

struct TImpCubePattern {
  // A cube's twelve edges, six face diagonals and one cube diagonal.
  static constexpr int MaxEdges = 19;
  // Two for each tetrahedron.
  static constexpr int MaxTriangles = 12;

  // The edges whose ends differ in sign, in the order the tetrahedra, one after the other, meet them.
  TImpCubeEdge Edges[MaxEdges];
  // How many of Edges and of Triangles tetrahedra 0 to T meet and make.
  std::uint8_t EdgesThrough[6];
  std::uint8_t TrianglesThrough[6];
  // Three positions in Edges for each triangle, in the order the mesh lists them: each triangle
  // turns counter-clockwise seen from the positive side.
  std::uint8_t Triangles[MaxTriangles][3];
};

// The patterns by the cube's positive corners (bit N for corner N), built on first use.
constexpr std::size_t ImpCubePatternCount = 256;
const TImpCubePattern* ImpCubePatterns();

} // namespace quor
