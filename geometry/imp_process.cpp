// The continuation polygoniser. It finds the surface by a random search and bisection, lays a
// lattice anchored on the point found, and walks from cube to neighbouring cube across the faces
// the surface crosses, splitting each cube into six tetrahedra. Every function value, edge vertex
// and cube is computed or entered once; the walk order alone decides the mesh, and the function
// is evaluated in a fixed order, since expression code may draw from the shared random generator.
#include "geometry/imp_process.h"

#include "geometry/mesh.h"
#include "math/random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <initializer_list>

namespace quor {
namespace {

constexpr int SearchTries = 10001;
constexpr int ConvergeEvaluations = 10;

// The neighbours in the order the walk tries them: the step to the neighbour's cell, the axis bit
// that flips across the face, and the four corners of the cube on that face.
struct TFace {
  TImpCell Step;
  int AxisBit;
  std::uint8_t Mask;  // the four corners of the cube on that face, one bit each
};
constexpr std::uint8_t CornerBits(std::initializer_list<int> Corners) {
  std::uint8_t Bits = 0;
  for (const int Corner : Corners) Bits = static_cast<std::uint8_t>(Bits | 1u << Corner);
  return Bits;
}
constexpr TFace Faces[6] = {
    {{-1, 0, 0}, 4, CornerBits({0, 1, 2, 3})}, {{1, 0, 0}, 4, CornerBits({4, 5, 6, 7})},
    {{0, -1, 0}, 2, CornerBits({0, 1, 4, 5})}, {{0, 1, 0}, 2, CornerBits({2, 3, 6, 7})},
    {{0, 0, -1}, 1, CornerBits({0, 2, 4, 6})}, {{0, 0, 1}, 1, CornerBits({1, 3, 5, 7})},
};

// Picks by masking the bits, which compilers keep free of branches.
float Select(std::uint32_t Mask, float IfSet, float IfClear) {
  return std::bit_cast<float>((std::bit_cast<std::uint32_t>(IfSet) & Mask) |
                              (std::bit_cast<std::uint32_t>(IfClear) & ~Mask));
}

// The segments bisected side by side, and the normals estimated side by side.
constexpr std::size_t SideBySide = 64;

// A run of points, axis by axis.
struct TPoints {
  float X[SideBySide], Y[SideBySide], Z[SideBySide];

  void SetMidpoints(const TPoints& A, const TPoints& B, std::size_t Count) {
    for (std::size_t N = 0; N < Count; ++N) {
      X[N] = (A.X[N] + B.X[N]) * 0.5f;
      Y[N] = (A.Y[N] + B.Y[N]) * 0.5f;
      Z[N] = (A.Z[N] + B.Z[N]) * 0.5f;
    }
  }
  // Point N becomes From's point N where Mask is all ones.
  void Take(std::uint32_t Mask, const TPoints& From, std::size_t N) {
    X[N] = Select(Mask, From.X[N], X[N]);
    Y[N] = Select(Mask, From.Y[N], Y[N]);
    Z[N] = Select(Mask, From.Z[N], Z[N]);
  }
  void Evaluate(TImplicitFunction& Function, float* Values, std::size_t Count) const {
    Function.EvaluatePoints(X, Y, Z, Values, Count);
  }
};

// Segments from a positive to a negative point, and their midpoints with the values there.
struct TSegments {
  TPoints Pos, Neg, Mid;
  float Value[SideBySide];
};

bool BeyondBounds(std::int32_t Index, std::int32_t Bounds) { return std::llabs(std::int64_t{Index}) > Bounds; }

} // namespace

TImpProcess::TImpProcess(TImplicitFunction& Function, float Size, std::int32_t Bounds, TImpMeshArrays& Output)
    : Patterns(ImpCubePatterns()), Function(Function), Reorderable(Function.IsPure()), Size(Size), Bounds(Bounds), Output(Output) {}

void TImpProcess::Polygonize(float X, float Y, float Z, TRandomGenerator& Generator) {
  Delta = Size / 100.0f;
  TProbe In, Out;
  const bool FoundIn = FindPoint(true, X, Y, Z, Generator, In);
  const bool FoundOut = FindPoint(false, X, Y, Z, Generator, Out);
  if (!FoundIn || !FoundOut) return;
  TVector3 Pos = In.Point, Neg = Out.Point;
  ConvergeAll(&Pos, &Neg, 1);
  Start = Pos;

  TImpCube First{};
  for (int N = 0; N < 8; ++N) First.Corners[N] = SetCorner(ImpCornerOffset(N));
  First.Positive = PositiveCorners(First);
  SetCenter(First.Cell);
  Cubes.push_back(First);
  while (!Cubes.empty()) {
    const TImpCube Current = Cubes.back();
    if (!MakeTriangles(Current)) {
      MakePendingVertices();
      return;
    }
    Cubes.pop_back();
    for (int Face = 0; Face < 6; ++Face) TestFace(Current, Face);
  }
  MakePendingVertices();
}

bool TImpProcess::FindPoint(bool Positive, float X, float Y, float Z, TRandomGenerator& Generator, TProbe& Found) {
  float Range = Size;
  for (int Try = 0; Try < SearchTries; ++Try) {
    const float Spread = Range * 0.5f;
    // Three draws, in x, y, z order.
    Found.Point.X = RandomSpread(Generator, X, Spread);
    Found.Point.Y = RandomSpread(Generator, Y, Spread);
    Found.Point.Z = RandomSpread(Generator, Z, Spread);
    Found.Value = ValueAt(Found.Point);
    if ((Found.Value > 0) == Positive) return true;
    Range = static_cast<float>(Range * 1.0005);
  }
  return false;
}

// Bisection: eleven midpoints, the function evaluated at the first ten. The segments go in runs,
// axis by axis, so that each step evaluates a run's midpoints in one call.
void TImpProcess::ConvergeAll(TVector3* Pos, const TVector3* Neg, std::size_t Count) {
  TSegments Run;
  for (std::size_t Done = 0; Done < Count; Done += SideBySide) {
    const std::size_t Segments = std::min(SideBySide, Count - Done);
    for (std::size_t N = 0; N < Segments; ++N) {
      Run.Pos.X[N] = Pos[Done + N].X, Run.Pos.Y[N] = Pos[Done + N].Y, Run.Pos.Z[N] = Pos[Done + N].Z;
      Run.Neg.X[N] = Neg[Done + N].X, Run.Neg.Y[N] = Neg[Done + N].Y, Run.Neg.Z[N] = Neg[Done + N].Z;
    }
    for (int Evaluation = 0; Evaluation < ConvergeEvaluations; ++Evaluation) {
      Run.Mid.SetMidpoints(Run.Pos, Run.Neg, Segments);
      Run.Mid.Evaluate(Function, Run.Value, Segments);
      for (std::size_t N = 0; N < Segments; ++N) {
        // Selected, not branched on: the sign is a coin toss that a branch predictor cannot learn.
        const std::uint32_t Positive = 0u - static_cast<std::uint32_t>(Run.Value[N] > 0);
        Run.Pos.Take(Positive, Run.Mid, N);
        Run.Neg.Take(~Positive, Run.Mid, N);
      }
    }
    Run.Mid.SetMidpoints(Run.Pos, Run.Neg, Segments);
    for (std::size_t N = 0; N < Segments; ++N) Pos[Done + N] = TVector3{Run.Mid.X[N], Run.Mid.Y[N], Run.Mid.Z[N]};
  }
}

std::int32_t TImpProcess::SetCorner(const TImpCell& Cell) {
  std::int32_t& Known = Cells.CornerOf(Cell);
  if (Known != TImpCellTable::NoCorner) return Known;
  TImpCorner Corner;
  Corner.Position = TVector3{static_cast<float>(Start.X + (Cell.I - 0.5) * Size),
                             static_cast<float>(Start.Y + (Cell.J - 0.5) * Size),
                             static_cast<float>(Start.Z + (Cell.K - 0.5) * Size)};
  Corner.Value = ValueAt(Corner.Position);
  Known = static_cast<std::int32_t>(Corners.size());
  Corners.push_back(Corner);
  return Known;
}

bool TImpProcess::SetCenter(const TImpCell& Cell) { return Cells.Visit(Cell); }

std::int32_t TImpProcess::VertexId(const TImpCube& Cube, const TImpCubeEdge& Edge) {
  std::int32_t& Known = Corners[static_cast<std::size_t>(Cube.Corners[Edge.Owner])].EdgeVertex[Edge.Slot];
  if (Known != TImpCorner::NoVertex) return Known;
  const std::size_t Id = Output.Vertices.size();
  if (static_cast<std::int64_t>(Id) >= MaxMeshVertices) {
    VertexLimitReached = true;
    return TImpCorner::NoVertex;
  }
  Known = static_cast<std::int32_t>(Id);
  const TImpCorner &CornerA = Corners[static_cast<std::size_t>(Cube.Corners[Edge.A])],
                   &CornerB = Corners[static_cast<std::size_t>(Cube.Corners[Edge.B])];
  // A corner of value 0 is negative here as everywhere, so the bisection runs towards the zero.
  const bool APositive = CornerA.Value > 0;
  Output.Vertices.push_back(APositive ? CornerA.Position : CornerB.Position);
  PendingNeg.push_back(APositive ? CornerB.Position : CornerA.Position);
  // Evaluations that may act (expression code) keep the order of one vertex after the other.
  if (!Reorderable) MakePendingVertices();
  return Known;
}

// The walk needs only the ids of vertices, so a pure function's vertices are all made after it,
// many side by side.
void TImpProcess::MakePendingVertices() {
  const std::size_t First = Output.Vertices.size() - PendingNeg.size();
  ConvergeAll(Output.Vertices.data() + First, PendingNeg.data(), PendingNeg.size());
  Output.Normals.resize(Output.Vertices.size());
  for (std::size_t Done = First; Done < Output.Vertices.size(); Done += SideBySide)
    SurfaceNormals(Output.Vertices.data() + Done, Output.Normals.data() + Done,
                   std::min(SideBySide, Output.Vertices.size() - Done));
  PendingNeg.clear();
}

// Forward differences of step Delta: the normal points towards increasing value. The value at
// each point is evaluated before those of its steps along x, y and z, in that order.
void TImpProcess::SurfaceNormals(const TVector3* P, TVector3* Normals, std::size_t Count) {
  TPoints At, Stepped;
  float F[SideBySide], Step[3][SideBySide];
  for (std::size_t N = 0; N < Count; ++N) At.X[N] = P[N].X, At.Y[N] = P[N].Y, At.Z[N] = P[N].Z;
  At.Evaluate(Function, F, Count);
  for (int Axis = 0; Axis < 3; ++Axis) {
    Stepped = At;
    float* const Moved = Axis == 0 ? Stepped.X : Axis == 1 ? Stepped.Y : Stepped.Z;
    for (std::size_t N = 0; N < Count; ++N) Moved[N] += Delta;
    Stepped.Evaluate(Function, Step[Axis], Count);
  }
  for (std::size_t N = 0; N < Count; ++N) {
    TVector3 Normal{Step[0][N] - F[N], Step[1][N] - F[N], Step[2][N] - F[N]};
    const auto Length = static_cast<float>(
        std::sqrt(double(Normal.X) * Normal.X + double(Normal.Y) * Normal.Y + double(Normal.Z) * Normal.Z));
    if (Length != 0.0f) {
      const float Factor = 1.0f / Length;
      Normal = TVector3{Normal.X * Factor, Normal.Y * Factor, Normal.Z * Factor};
    }
    Normals[N] = Normal;
  }
}

bool TImpProcess::MakeTriangles(const TImpCube& Cube) {
  const TImpCubePattern& Pattern = Patterns[Cube.Positive];
  std::uint16_t Ids[TImpCubePattern::MaxEdges];
  int Triangles = Pattern.TrianglesThrough[5];
  bool Complete = true;
  for (int Edge = 0; Edge < Pattern.EdgesThrough[5]; ++Edge) {
    const std::int32_t Id = VertexId(Cube, Pattern.Edges[Edge]);
    if (Id == TImpCorner::NoVertex) {
      int Tetrahedron = 0;
      while (Pattern.EdgesThrough[Tetrahedron] <= Edge) ++Tetrahedron;
      Triangles = Tetrahedron == 0 ? 0 : Pattern.TrianglesThrough[Tetrahedron - 1];
      Complete = false;
      break;
    }
    Ids[Edge] = static_cast<std::uint16_t>(Id);
  }
  const std::size_t Written = Output.Indices.size();
  Output.Indices.resize(Written + 3 * static_cast<std::size_t>(Triangles));
  std::uint16_t* Index = Output.Indices.data() + Written;
  for (int Triangle = 0; Triangle < Triangles; ++Triangle)
    for (const std::uint8_t Edge : Pattern.Triangles[Triangle]) *Index++ = Ids[Edge];
  return Complete;
}

void TImpProcess::TestFace(const TImpCube& Old, int FaceNumber) {
  const TFace& Face = Faces[FaceNumber];
  const std::uint8_t OnFace = Old.Positive & Face.Mask;
  if (OnFace == 0 || OnFace == Face.Mask) return;  // the surface does not cross the face
  const TImpCell Cell{Old.Cell.I + Face.Step.I, Old.Cell.J + Face.Step.J, Old.Cell.K + Face.Step.K};
  if (BeyondBounds(Cell.I, Bounds) || BeyondBounds(Cell.J, Bounds) || BeyondBounds(Cell.K, Bounds)) return;
  if (SetCenter(Cell)) return;

  TImpCube Next;
  Next.Cell = Cell;
  // Across a face towards lower indices the new cube shares its corners with the axis bit set.
  const bool SharedBitSet = Face.Step.I + Face.Step.J + Face.Step.K < 0;
  for (int N = 0; N < 8; ++N) {
    if (((N & Face.AxisBit) != 0) == SharedBitSet) {
      Next.Corners[N] = Old.Corners[N ^ Face.AxisBit];
    } else {
      const TImpCell Offset = ImpCornerOffset(N);
      Next.Corners[N] = SetCorner({Cell.I + Offset.I, Cell.J + Offset.J, Cell.K + Offset.K});
    }
  }
  Next.Positive = PositiveCorners(Next);
  Cubes.push_back(Next);
}

std::uint8_t TImpProcess::PositiveCorners(const TImpCube& Cube) const {
  std::uint8_t Positive = 0;
  for (int N = 0; N < 8; ++N)
    if (Corners[static_cast<std::size_t>(Cube.Corners[N])].Value > 0) Positive |= std::uint8_t(1u << N);
  return Positive;
}

} // namespace quor
