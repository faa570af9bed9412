// The polygoniser's flat tables give the very mesh, vertex for vertex and triangle for triangle,
// that a plain transcription of the method with ordered maps for its tables gives.
#include "core/component_manager.h"
#include "expr/code_builder.h"
#include "geometry/imp_process.h"
#include "geometry/implicit_combine.h"
#include "geometry/implicit_expression.h"
#include "geometry/implicit_primitive.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace quor {
namespace {

using TCellKey = std::array<std::int32_t, 3>;

// A lattice point with its place in space and the function's value there, kept together so that a
// neighbouring cube can take it over without evaluating again.
struct TPlainCorner {
  TCellKey Cell;
  TVector3 Position;
  float Value;
};

// Corner N lies at Cell plus the bits of N: bit 2 for X, bit 1 for Y and bit 0 for Z. Corner 6 is
// thus one step along X and Y.
struct TPlainCube {
  TCellKey Cell;
  std::array<TPlainCorner, 8> Corners;
};

// The method step by step, with nothing shared between cubes but the three tables.
class TPlainPolygoniser {
public:
  TPlainPolygoniser(TImplicitFunction& Function, float Size, std::int32_t Bounds)
      : Function(Function), Size(Size), Bounds(Bounds) {}

  // Finds a point on either side of the surface, closes in on the surface between them and follows
  // it from cube to cube. The order of draws, evaluations and pushes is part of the result,
  // because the test compares vertex numbers and the generator's final seed. Without a point on
  // both sides the mesh stays empty.
  void Polygonize(TRandomGenerator& Generator) {
    Delta = Size / 100;
    TVector3 In, Out;
    float InValue = 0, OutValue = 0;
    const bool FoundIn = FindPoint(true, Generator, In, InValue);
    const bool FoundOut = FindPoint(false, Generator, Out, OutValue);
    if (!FoundIn || !FoundOut) return;
    Start = Converge(In, Out, InValue > 0);
    std::vector<TPlainCube> Cubes(1);
    for (int N = 0; N < 8; ++N) Cubes[0].Corners[N] = SetCorner({N >> 2 & 1, N >> 1 & 1, N & 1});
    // Marks the first cube as visited, or a neighbour would add it a second time.
    SetCenter({0, 0, 0});
    while (!Cubes.empty()) {
      // A copy, because the cube is popped before its faces are tested and TestFace pushes onto
      // the same vector. The cube pushed last is handled next, which fixes the order of the
      // triangles.
      const TPlainCube Cur = Cubes.back();
      const int Tetrahedra[6][4] = {{0, 2, 4, 1}, {6, 2, 1, 4}, {6, 2, 3, 1}, {6, 4, 1, 5}, {6, 1, 3, 5}, {6, 3, 7, 5}};
      for (const auto& T : Tetrahedra) DoTetrahedron(Cur.Corners[T[0]], Cur.Corners[T[1]], Cur.Corners[T[2]], Cur.Corners[T[3]]);
      Cubes.pop_back();
      const auto [I, J, K] = Cur.Cell;
      TestFace(Cubes, {I - 1, J, K}, Cur, 2, {0, 1, 2, 3});
      TestFace(Cubes, {I + 1, J, K}, Cur, 2, {4, 5, 6, 7});
      TestFace(Cubes, {I, J - 1, K}, Cur, 1, {0, 1, 4, 5});
      TestFace(Cubes, {I, J + 1, K}, Cur, 1, {2, 3, 6, 7});
      TestFace(Cubes, {I, J, K - 1}, Cur, 0, {0, 2, 4, 6});
      TestFace(Cubes, {I, J, K + 1}, Cur, 0, {1, 3, 5, 7});
    }
  }

  std::vector<TVector3> Vertices, Normals;
  std::vector<std::array<std::int32_t, 3>> Triangles;

private:
  float Value(const TVector3& P) { return Evaluate(Function, P.X, P.Y, P.Z); }

  bool FindPoint(bool Positive, TRandomGenerator& Generator, TVector3& P, float& V) {
    // The search box starts at one cube size around the origin and grows by 0.05 percent with each
    // miss, to about 148 times that size after 10000 misses. A value of exactly 0 counts as not
    // positive.
    float Range = Size;
    for (int Try = 0; Try < 10001; ++Try) {
      P.X = RandomSpread(Generator, 0, Range * 0.5f);
      P.Y = RandomSpread(Generator, 0, Range * 0.5f);
      P.Z = RandomSpread(Generator, 0, Range * 0.5f);
      V = Value(P);
      if ((V > 0) == Positive) return true;
      Range = static_cast<float>(Range * 1.0005);
    }
    return false;
  }

  // Halves the span ten times and returns the middle of what is left, at most 1/2048 of the
  // distance from the crossing. A value of exactly 0 moves the negative end.
  TVector3 Converge(const TVector3& P1, const TVector3& P2, bool FirstPositive) {
    TVector3 Pos = FirstPositive ? P1 : P2, Neg = FirstPositive ? P2 : P1;
    for (int I = 0;; ++I) {
      const TVector3 P{(Pos.X + Neg.X) * 0.5f, (Pos.Y + Neg.Y) * 0.5f, (Pos.Z + Neg.Z) * 0.5f};
      if (I == 10) return P;
      if (Value(P) > 0) Pos = P;
      else Neg = P;
    }
  }

  // The half step centres cell 0 on Start: with Size 0.2, coordinates 0 and 1 lie 0.1 below and
  // above it. The position is computed anew each time, the value only once per lattice point.
  TPlainCorner SetCorner(const TCellKey& Cell) {
    TPlainCorner Corner{Cell,
                        {static_cast<float>(Start.X + (Cell[0] - 0.5) * Size), static_cast<float>(Start.Y + (Cell[1] - 0.5) * Size),
                         static_cast<float>(Start.Z + (Cell[2] - 0.5) * Size)},
                        0};
    const auto Cached = CornerCache.find(Cell);
    Corner.Value = Cached != CornerCache.end() ? Cached->second : (CornerCache[Cell] = Value(Corner.Position));
    return Corner;
  }

  // Answers true when the cell was already marked, and marks it otherwise.
  bool SetCenter(const TCellKey& Cell) { return !Centers.insert(Cell).second; }

  std::int32_t VertexId(const TPlainCorner& C1, const TPlainCorner& C2) {
    // Puts the greater cell first, so an edge gets the same key from either end, and tetrahedra
    // that share it share its vertex.
    const auto Key = C1.Cell > C2.Cell ? std::pair(C1.Cell, C2.Cell) : std::pair(C2.Cell, C1.Cell);
    if (const auto Found = Edges.find(Key); Found != Edges.end()) return Found->second;
    const TVector3 P = Converge(C1.Position, C2.Position, C1.Value > 0);
    const float F = Value(P);
    // Differences over a small step along each axis. They are not divided by Delta, as scaling to
    // length 1 makes that needless.
    TVector3 N{Evaluate(Function, P.X + Delta, P.Y, P.Z) - F, Evaluate(Function, P.X, P.Y + Delta, P.Z) - F,
               Evaluate(Function, P.X, P.Y, P.Z + Delta) - F};
    const auto L = static_cast<float>(std::sqrt(double(N.X) * N.X + double(N.Y) * N.Y + double(N.Z) * N.Z));
    // Where the function is flat the normal stays zero instead of being divided by zero.
    if (L != 0) {
      const float F = 1.0f / L;
      N = {N.X * F, N.Y * F, N.Z * F};
    }
    Vertices.push_back(P);
    Normals.push_back(N);
    return Edges[Key] = static_cast<std::int32_t>(Vertices.size()) - 1;
  }

  void DoTetrahedron(const TPlainCorner& A, const TPlainCorner& B, const TPlainCorner& C, const TPlainCorner& D) {
    const bool PA = A.Value > 0, PB = B.Value > 0, PC = C.Value > 0, PD = D.Value > 0;
    // One bit per positive corner, A being 8 and D being 1. With only A positive the index is 8
    // and the surface cuts AB, AC and AD, giving one triangle; two positive corners cut four edges
    // and give two.
    const int Index = 8 * PA + 4 * PB + 2 * PC + PD;
    std::int32_t E1 = 0, E2 = 0, E3 = 0, E4 = 0, E5 = 0, E6 = 0;
    // VertexId may add a vertex, so the order of these six lines decides how vertices are
    // numbered.
    if (PA != PB) E1 = VertexId(A, B);
    if (PA != PC) E2 = VertexId(A, C);
    if (PA != PD) E3 = VertexId(A, D);
    if (PB != PC) E4 = VertexId(B, C);
    if (PB != PD) E5 = VertexId(B, D);
    if (PC != PD) E6 = VertexId(C, D);
    const auto Emit = [this](std::int32_t V1, std::int32_t V2, std::int32_t V3) { Triangles.push_back({V1, V2, V3}); };
    // Opposite patterns turn the triangle round, as 7 and 8 do, so that the winding always follows
    // the sign. Patterns 0 and 15 have no crossing.
    switch (Index) {
    case 1: Emit(E5, E6, E3); break;
    case 2: Emit(E2, E6, E4); break;
    case 3: Emit(E3, E5, E4), Emit(E3, E4, E2); break;
    case 4: Emit(E1, E4, E5); break;
    case 5: Emit(E3, E1, E4), Emit(E3, E4, E6); break;
    case 6: Emit(E1, E2, E6), Emit(E1, E6, E5); break;
    case 7: Emit(E1, E2, E3); break;
    case 8: Emit(E1, E3, E2); break;
    case 9: Emit(E1, E5, E6), Emit(E1, E6, E2); break;
    case 10: Emit(E1, E3, E6), Emit(E1, E6, E4); break;
    case 11: Emit(E1, E5, E4); break;
    case 12: Emit(E3, E2, E4), Emit(E3, E4, E5); break;
    case 13: Emit(E6, E2, E4); break;
    case 14: Emit(E5, E3, E6); break;
    default: break;
    }
  }

  void TestFace(std::vector<TPlainCube>& Cubes, const TCellKey& Cell, const TPlainCube& Old, int Bit,
                const std::array<int, 4>& Face) {
    const bool Sign = Old.Corners[Face[0]].Value > 0;
    // Four corners of one sign mean that the surface does not pass through this face, so nothing
    // is followed here.
    if (std::all_of(Face.begin() + 1, Face.end(), [&](int C) { return (Old.Corners[C].Value > 0) == Sign; })) return;
    for (const std::int32_t Index : Cell)
      if (std::abs(Index) > Bounds) return;
    // Marking comes after the other tests, since a cube turned down at an uncrossed face may still
    // be reached through a crossed one.
    if (SetCenter(Cell)) return;
    TPlainCube New{Cell, {}};
    std::array<bool, 8> Shared{};
    for (const int C : Face) {
      // Flipping the axis bit turns a corner of the old cube into the same point seen from the new
      // one: going up in X, old corners 4 to 7 become new corners 0 to 3.
      New.Corners[C ^ (1 << Bit)] = Old.Corners[C];
      Shared[C ^ (1 << Bit)] = true;
    }
    for (int N = 0; N < 8; ++N)
      if (!Shared[N]) New.Corners[N] = SetCorner({Cell[0] + (N >> 2 & 1), Cell[1] + (N >> 1 & 1), Cell[2] + (N & 1)});
    Cubes.push_back(New);
  }

  TImplicitFunction& Function;
  const float Size;
  const std::int32_t Bounds;
  float Delta = 0;
  TVector3 Start;
  // The tables are filled but never emptied, so one object serves for one run of Polygonize.
  std::map<TCellKey, float> CornerCache;
  std::set<TCellKey> Centers;
  std::map<std::pair<TCellKey, TCellKey>, std::int32_t> Edges;
};

TEST(ImpProcess, GivesTheMeshOfThePlainMethodVertexForVertexAndTriangleForTriangle) {
  TQuorComponentList Functions;
  auto* Sphere = CreateComponent<TImplicitPrimitive>(&Functions);
  Sphere->Kind = PrimitiveSphere;
  auto* Torus = CreateComponent<TImplicitPrimitive>(&Functions);
  Torus->MajorRadius = 0.5f;
  Torus->MinorRadius = 0.2f;
  auto* Blobs = CreateComponent<TImplicitCombine>(&Functions);
  Blobs->Blending = 0.8f;
  for (const TVector3 Offset : {TVector3{0.7f, 0, 0}, TVector3{-0.5f, 0.3f, 0.2f}}) {
    auto* Ball = CreateComponent<TImplicitPrimitive>(&Blobs->Children);
    Ball->Kind = PrimitiveSphere;
    Ball->Offset = Offset;
  }
  // Expression code may act, so its evaluations keep their order: one vertex after the other.
  auto* Coded = CreateComponent<TImplicitExpression>(&Functions);
  Coded->Offset = {0.3f, 0, 0};
  const TPropertyRef X = PropertyRefByName(*Coded, "X"), Y = PropertyRefByName(*Coded, "Y"),
                     Z = PropertyRefByName(*Coded, "Z");
  // Computes X * X + Y * Y + Z * Z - 1, which is -1 at the centre and positive outside the unit
  // sphere.
  TCodeBuilder(Coded->Expression)
      .Value(X).Value(X).Op(OpMultiply)
      .Value(Y).Value(Y).Op(OpMultiply).Op(OpPlus)
      .Value(Z).Value(Z).Op(OpMultiply).Op(OpPlus)
      .Constant(1).Op(OpMinus)
      .Return();
  // Bounds counts cubes, so the second case gets no further than 10 * 0.05 = 0.5 from the first
  // cube along an axis.
  const struct {
    TImplicitFunction* Function;
    float Size;
    std::int32_t Bounds;
    std::uint32_t Seed;
  } Cases[] = {{Sphere, 0.25f, 10, 0}, {Sphere, 0.05f, 10, 77}, {Torus, 0.04f, 30, 5}, {Blobs, 0.08f, 40, 1234567},
               {Coded, 0.2f, 20, 99}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Seed);
    // Two generators with one seed, so both methods draw the same numbers without disturbing each
    // other.
    TRandomGenerator Generator(Case.Seed), PlainGenerator(Case.Seed);
    TImpMeshArrays Mesh;
    TImpProcess(*Case.Function, Case.Size, Case.Bounds, Mesh).Polygonize(0, 0, 0, Generator);
    TPlainPolygoniser Plain(*Case.Function, Case.Size, Case.Bounds);
    Plain.Polygonize(PlainGenerator);

    // Two empty meshes would be equal as well, so the plain one must first have a fair number of
    // vertices.
    ASSERT_GT(Plain.Vertices.size(), 100u);
    EXPECT_EQ(Mesh.Vertices, Plain.Vertices);
    EXPECT_EQ(Mesh.Normals, Plain.Normals);
    std::vector<std::uint16_t> Reversed;
    // The process stores each triangle with its corners in reverse: {4, 5, 6} is expected as 6, 5,
    // 4. Indices have 16 bits, so a case has to stay within 65536 vertices.
    for (const auto& Triangle : Plain.Triangles)
      for (int Corner = 2; Corner >= 0; --Corner) Reversed.push_back(static_cast<std::uint16_t>(Triangle[Corner]));
    EXPECT_EQ(Mesh.Indices, Reversed);
    // Equal seeds at the end show that both searches made the same number of draws.
    EXPECT_EQ(Generator.GetSeed(), PlainGenerator.GetSeed());
  }
}

} // namespace
} // namespace quor
