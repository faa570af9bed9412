// The cube patterns, built from the six tetrahedra of the cube split and the triangles of each
// tetrahedron's sign pattern.
#include "geometry/imp_cube_patterns.h"

#include <vector>

namespace quor {
namespace {

constexpr bool SortsAbove(const TImpCell& A, const TImpCell& B) {
  if (A.I != B.I) return A.I > B.I;
  if (A.J != B.J) return A.J > B.J;
  return A.K > B.K;
}

// The edge between corners A and B of a cube, owned by the corner whose cell sorts above.
constexpr TImpCubeEdge CubeEdgeOf(int A, int B) {
  const TImpCell CellA = ImpCornerOffset(A), CellB = ImpCornerOffset(B);
  const bool AOwns = SortsAbove(CellA, CellB);
  const TImpCell Owner = AOwns ? CellA : CellB, Other = AOwns ? CellB : CellA;
  const TImpCell Step{Other.I - Owner.I, Other.J - Owner.J, Other.K - Owner.K};
  TImpCubeEdge Edge{static_cast<std::uint8_t>(A), static_cast<std::uint8_t>(B), static_cast<std::uint8_t>(AOwns ? A : B), 0xFF};
  for (std::size_t Slot = 0; Slot < ImpOwnedEdgeSteps.size(); ++Slot)
    if (ImpOwnedEdgeSteps[Slot] == Step) Edge.Slot = static_cast<std::uint8_t>(Slot);
  return Edge;
}

// The six tetrahedra of a cube, all sharing the diagonal from corner 6 to corner 1.
constexpr int Tetrahedra[6][4] = {{0, 2, 4, 1}, {6, 2, 1, 4}, {6, 2, 3, 1}, {6, 4, 1, 5}, {6, 1, 3, 5}, {6, 3, 7, 5}};

// The six edges of a tetrahedron (A, B, C, D) as positions in it: AB, AC, AD, BC, BD, CD.
constexpr int TetrahedronEdges[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};

constexpr bool EveryTetrahedronEdgeIsOwned() {
  for (const auto& Tetrahedron : Tetrahedra)
    for (const auto& Edge : TetrahedronEdges)
      if (CubeEdgeOf(Tetrahedron[Edge[0]], Tetrahedron[Edge[1]]).Slot == 0xFF) return false;
  return true;
}
static_assert(EveryTetrahedronEdgeIsOwned());

// Triangles by which corners of a tetrahedron are positive (8 A + 4 B + 2 C + D), as numbers 1..6
// of the edges in TetrahedronEdges order; 0 ends the list.
constexpr std::uint8_t TetrahedronTriangles[16][2][3] = {
    {},
    {{5, 6, 3}},
    {{2, 6, 4}},
    {{3, 5, 4}, {3, 4, 2}},
    {{1, 4, 5}},
    {{3, 1, 4}, {3, 4, 6}},
    {{1, 2, 6}, {1, 6, 5}},
    {{1, 2, 3}},
    {{1, 3, 2}},
    {{1, 5, 6}, {1, 6, 2}},
    {{1, 3, 6}, {1, 6, 4}},
    {{1, 5, 4}},
    {{3, 2, 4}, {3, 4, 5}},
    {{6, 2, 4}},
    {{5, 3, 6}},
    {},
};

TImpCubePattern PatternOf(int Positive) {
  constexpr std::uint8_t Unmet = 0xFF;
  TImpCubePattern Pattern{};
  std::uint8_t Met[8][8];  // by the edge's corners, its position in Pattern.Edges
  for (auto& Row : Met)
    for (std::uint8_t& Position : Row) Position = Unmet;
  int Edges = 0, Triangles = 0;
  for (int T = 0; T < 6; ++T) {
    const int* const Corners = Tetrahedra[T];
    int Index = 0;
    for (int N = 0; N < 4; ++N) Index = 2 * Index + (Positive >> Corners[N] & 1);
    std::uint8_t Position[6] = {};  // by edge of the tetrahedron
    for (int E = 0; E < 6; ++E) {
      const int A = Corners[TetrahedronEdges[E][0]], B = Corners[TetrahedronEdges[E][1]];
      if ((Positive >> A & 1) == (Positive >> B & 1)) continue;
      if (Met[A][B] == Unmet) {
        Met[A][B] = Met[B][A] = static_cast<std::uint8_t>(Edges);
        Pattern.Edges[Edges++] = CubeEdgeOf(A, B);
      }
      Position[E] = Met[A][B];
    }
    for (const auto& Triangle : TetrahedronTriangles[Index]) {
      if (Triangle[0] == 0) break;
      // Written last to first, so that each triangle turns counter-clockwise seen from the positive side.
      for (int Corner = 0; Corner < 3; ++Corner) Pattern.Triangles[Triangles][Corner] = Position[Triangle[2 - Corner] - 1];
      ++Triangles;
    }
    Pattern.EdgesThrough[T] = static_cast<std::uint8_t>(Edges);
    Pattern.TrianglesThrough[T] = static_cast<std::uint8_t>(Triangles);
  }
  return Pattern;
}

} // namespace

const TImpCubePattern* ImpCubePatterns() {
  // On the heap, built when first needed: stored, the table would add 32 KB to the players.
  static const std::vector<TImpCubePattern> Patterns = [] {
    std::vector<TImpCubePattern> Built(ImpCubePatternCount);
    for (std::size_t Positive = 0; Positive < Built.size(); ++Positive)
      Built[Positive] = PatternOf(static_cast<int>(Positive));
    return Built;
  }();
  return Patterns.data();
}

} // namespace quor
