// The implicit-surface producer and its polygoniser: closed meshes facing out, open patches,
// the random search, the vertex limit and repeatability from the same random draws.
#include "core/component_manager.h"
#include "geometry/imp_process.h"
#include "geometry/implicit_combine.h"
#include "geometry/implicit_primitive.h"
#include "geometry/mesh_box.h"
#include "geometry/mesh_implicit.h"
#include "math/quor_math.h"
#include "math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <utility>

namespace quor {
namespace {

// x - 0.01 on the positive side of the plane x = 0.01 and exactly 0 on the other, so that many
// lattice corners are exactly zero (which counts as negative).
class TZeroBehindPlane : public TImplicitFunction {
public:
  float FunctionValue(float X, float, float) override { return Max(X - 0.01f, 0.0f); }
};
QUOR_REGISTER_TEST_CLASS(TZeroBehindPlane, 204);

class MeshImplicitTest : public ::testing::Test {
protected:
  MeshImplicitTest() : Producer(CreateComponent<TMeshImplicit>(&Mesh.Producers)) {}

  template <class T>
  T* Use() {
    auto* Function = CreateComponent<T>(&Producer->Functions);
    Producer->Function = Function;
    return Function;
  }
  TImplicitPrimitive* UsePrimitive(std::uint8_t Kind) {
    auto* Primitive = Use<TImplicitPrimitive>();
    Primitive->Kind = Kind;
    return Primitive;
  }
  TImplicitPrimitive* UseTorus(float MajorRadius, float MinorRadius) {
    TImplicitPrimitive* Torus = UsePrimitive(PrimitiveTorus);
    Torus->MajorRadius = MajorRadius;
    Torus->MinorRadius = MinorRadius;
    return Torus;
  }
  const TMesh& Produce() {
    Mesh.Producers.Changed = true;
    Mesh.MakeCurrent();
    return Mesh;
  }

  TMesh Mesh;
  TMeshImplicit* Producer;
};

// How many triangles use each directed edge.
using TDirectedEdges = std::map<std::pair<int, int>, int>;
TDirectedEdges DirectedEdgesOf(const TMesh& Mesh) {
  TDirectedEdges Edges;
  for (std::size_t T = 0; T + 2 < Mesh.Indices.size(); T += 3)
    for (int Side = 0; Side < 3; ++Side) ++Edges[{Mesh.Indices[T + Side], Mesh.Indices[T + (Side + 1) % 3]}];
  return Edges;
}

// Every edge is used once in each direction: a closed surface with consistently turned triangles.
bool IsClosed(const TMesh& Mesh) {
  const TDirectedEdges Edges = DirectedEdgesOf(Mesh);
  return std::all_of(Edges.begin(), Edges.end(), [&](const auto& Edge) {
    const auto Reverse = Edges.find({Edge.first.second, Edge.first.first});
    return Edge.second == 1 && Reverse != Edges.end() && Reverse->second == 1;
  });
}

TVector3 Minus(const TVector3& A, const TVector3& B) {
  TVector3 D;
  VecSub(A, B, D);
  return D;
}
TVector3 Cross(const TVector3& A, const TVector3& B) {
  return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}

// The volumes the three surfaces enclose: a unit sphere, a torus of radii 0.5 and 0.2, and two
// unit spheres 1.2 apart (their overlap lens counted once; a blend of width 0.5 adds little).
constexpr double Pi = 3.14159265358979;
constexpr double SphereVolume = 4.0 / 3 * Pi, TorusVolume = 2 * Pi * Pi * 0.5 * 0.2 * 0.2;
constexpr double BlobsVolume = 2 * SphereVolume - Pi / 12 * (4 + 1.2) * (2 - 1.2) * (2 - 1.2);

struct TClosedCase {
  const char* Name;
  float CubeSize;
  std::int32_t Bounds;
  int Handles;  // the genus: triangles = 2 x vertices + 4 x (handles - 1)
  double Volume;
};

class ClosedSurfaceTest : public MeshImplicitTest, public ::testing::WithParamInterface<TClosedCase> {
protected:
  TImplicitFunction* UseSurface(const std::string& Name) {
    if (Name == "torus") return UseTorus(0.5f, 0.2f);
    if (Name == "sphere") return UsePrimitive(PrimitiveSphere);
    auto* Union = Use<TImplicitCombine>();
    Union->Blending = 0.5f;
    for (const float X : {-0.6f, 0.6f}) {
      auto* Ball = CreateComponent<TImplicitPrimitive>(&Union->Children);
      Ball->Kind = PrimitiveSphere;
      Ball->Offset = {X, 0, 0};
    }
    return Union;
  }
};

TEST_P(ClosedSurfaceTest, IsClosedFacesOutAndHasUnitNormalsPointingOut) {
  const TClosedCase& Case = GetParam();
  TImplicitFunction& Function = *UseSurface(Case.Name);
  Producer->CubeSize = Case.CubeSize;
  Producer->Bounds = Case.Bounds;
  Producer->Scale = {2, 3, 4};  // not applied
  const TMesh& Result = Produce();

  const int Vertices = Result.VertexCount(), Triangles = Result.IndexCount() / 3;
  ASSERT_GT(Vertices, 100);
  EXPECT_EQ(Triangles, 2 * Vertices + 4 * (Case.Handles - 1));
  EXPECT_TRUE(IsClosed(Result));
  ASSERT_EQ(Result.Normals.size(), Result.Vertices.size());
  for (int V = 0; V < Vertices; ++V) {
    const TVector3 &P = Result.Vertices[V], &N = Result.Normals[V];
    // On the surface, to within the bisection along a lattice edge.
    ASSERT_NEAR(Evaluate(Function, P.X, P.Y, P.Z), 0.0f, 0.01f) << V;
    ASSERT_NEAR(VecLengthSquared(N), 1.0f, 1e-5f) << V;
    // Outward: the value grows along the normal.
    ASSERT_GT(Evaluate(Function, P.X + 0.01f * N.X, P.Y + 0.01f * N.Y, P.Z + 0.01f * N.Z),
              Evaluate(Function, P.X, P.Y, P.Z))
        << V;
  }
  // Consistently turned (IsClosed) and enclosing a positive volume: counter-clockwise seen from
  // outside. Slivers aside, each face also agrees with its vertex normals.
  double Volume = 0;
  int Agreeing = 0;
  for (int T = 0; T < Triangles; ++T) {
    const TVector3 &A = Result.Vertices[Result.Indices[3 * T]], &B = Result.Vertices[Result.Indices[3 * T + 1]],
                   &C = Result.Vertices[Result.Indices[3 * T + 2]];
    Volume += VecDot(A, Cross(B, C)) / 6.0;
    const TVector3 Face = Cross(Minus(B, A), Minus(C, A));
    Agreeing += VecDot(Face, Result.Normals[Result.Indices[3 * T]]) > 0 ? 1 : 0;
  }
  EXPECT_NEAR(Volume, Case.Volume, 0.02 * Case.Volume);
  EXPECT_GT(Agreeing, 0.99 * Triangles);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ClosedSurfaceTest,
                         ::testing::Values(TClosedCase{"sphere", 0.25f, 10, 0, SphereVolume},
                                           TClosedCase{"torus", 0.05f, 40, 1, TorusVolume},
                                           TClosedCase{"blobs", 0.1f, 50, 0, BlobsVolume}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MeshImplicitTest, TheDefaultLatticeCutsAPatchOutOfTheUnitSphere) {
  const TImplicitPrimitive& Sphere = *UsePrimitive(PrimitiveSphere);
  const TMesh& Result = Produce();
  ASSERT_GT(Result.VertexCount(), 100);
  EXPECT_FALSE(IsClosed(Result));
  // 10.5 cubes of 0.05 on each side of the start point.
  for (const auto Axis : {&TVector3::X, &TVector3::Y, &TVector3::Z}) {
    const auto [Low, High] = std::minmax_element(Result.Vertices.begin(), Result.Vertices.end(),
                                                 [Axis](const TVector3& A, const TVector3& B) { return A.*Axis < B.*Axis; });
    EXPECT_LE((*High).*Axis - (*Low).*Axis, 21 * 0.05f + 1e-4f);
  }
  for (const TVector3& P : Result.Vertices) ASSERT_NEAR(std::sqrt(VecLengthSquared(P)), 1.0f, 1e-3f);
  EXPECT_EQ(Sphere.Kind, PrimitiveSphere);
}

TEST_F(MeshImplicitTest, OnlyThePartTheSearchLandsOnIsMeshed) {
  auto* Union = Use<TImplicitCombine>();
  for (const float X : {-2.0f, 2.0f}) {
    auto* Ball = CreateComponent<TImplicitPrimitive>(&Union->Children);
    Ball->Kind = PrimitiveSphere;
    Ball->Offset = {X, 0, 0};
  }
  Producer->CubeSize = 0.25f;
  Producer->Bounds = 40;
  const TMesh& Result = Produce();
  ASSERT_GT(Result.VertexCount(), 100);
  EXPECT_TRUE(IsClosed(Result));
  const float Side = Result.Vertices[0].X;
  for (const TVector3& P : Result.Vertices) ASSERT_GT(P.X * Side, 0.5f);
}

TEST_F(MeshImplicitTest, TheMeshFollowsTheSharedGeneratorDrawForDraw) {
  TImplicitPrimitive& Torus = *UseTorus(0.5f, 0.2f);
  Producer->CubeSize = 0.1f;
  Producer->Bounds = 20;
  TRandomGenerator Replay(RandomGenerator().GetSeed());
  const TMesh& Result = Produce();

  TImpMeshArrays Again;
  TImpProcess(Torus, Producer->CubeSize, Producer->Bounds, Again).Polygonize(0, 0, 0, Replay);
  EXPECT_GT(Again.Vertices.size(), 100u);
  EXPECT_EQ(Result.Vertices, Again.Vertices);
  EXPECT_EQ(Result.Normals, Again.Normals);
  EXPECT_EQ(Result.Indices, Again.Indices);
  EXPECT_EQ(RandomGenerator().GetSeed(), Replay.GetSeed());

  // Other draws place the lattice elsewhere.
  TImpMeshArrays Elsewhere;
  TRandomGenerator Other(Replay.GetSeed() + 1);
  TImpProcess(Torus, Producer->CubeSize, Producer->Bounds, Elsewhere).Polygonize(0, 0, 0, Other);
  EXPECT_NE(Result.Vertices, Elsewhere.Vertices);
}

TEST_F(MeshImplicitTest, ASearchThatFindsNoSignChangeGivesAnEmptyMesh) {
  // Positive everywhere the search can reach: one try finds a positive point, 10,001 find no
  // negative one, three draws each.
  UsePrimitive(PrimitiveSphere)->Offset = {100, 0, 0};
  TRandomGenerator Expected(RandomGenerator().GetSeed());
  for (int Draw = 0; Draw < 3 * (1 + 10001); ++Draw) Expected.Next();
  const TMesh& Result = Produce();
  EXPECT_EQ(Result.VertexCount(), 0);
  EXPECT_EQ(Result.IndexCount(), 0);
  EXPECT_EQ(RandomGenerator().GetSeed(), Expected.GetSeed());
}

// Without a function the producer leaves the mesh below it as it was, and draws no random number.
TEST_F(MeshImplicitTest, WithoutAFunctionNothingIsPushed) {
  TMesh Box, Boxed;
  CreateComponent<TMeshBox>(&Box.Producers);
  Box.MakeCurrent();
  CreateComponent<TMeshBox>(&Boxed.Producers);
  CreateComponent<TMeshImplicit>(&Boxed.Producers);
  const std::uint32_t Seed = RandomGenerator().GetSeed();
  Boxed.MakeCurrent();
  EXPECT_EQ(RandomGenerator().GetSeed(), Seed);
  ASSERT_EQ(Boxed.VertexCount(), Box.VertexCount());
  const auto Bytes = [](const std::vector<TVector3>& Values) { return Values.size() * sizeof(TVector3); };
  EXPECT_EQ(std::memcmp(Boxed.Vertices.data(), Box.Vertices.data(), Bytes(Box.Vertices)), 0);
  EXPECT_EQ(std::memcmp(Boxed.Normals.data(), Box.Normals.data(), Bytes(Box.Normals)), 0);
  EXPECT_EQ(Boxed.Normals.size(), Box.Normals.size());
  EXPECT_EQ(Boxed.Indices, Box.Indices);
}

TEST_F(MeshImplicitTest, CornersOfValueZeroCountAsNegativeAndVerticesFindTheSurface) {
  Use<TZeroBehindPlane>();
  const TMesh& Result = Produce();
  ASSERT_GT(Result.VertexCount(), 100);
  for (const TVector3& P : Result.Vertices) ASSERT_NEAR(P.X, 0.01f, 1e-4f);
  for (const TVector3& N : Result.Normals) ASSERT_NEAR(N.X, 1.0f, 1e-5f);
}

// Surfaces far larger than 16-bit indices can address, on lattices up to the largest Bounds:
// the walk stops at the limit and keeps a mesh of exactly that many vertices.
class VertexLimitTest : public MeshImplicitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(VertexLimitTest, StopsTheWalkWhereVerticesWouldOverflowSixteenBitIndices) {
  if (GetParam()) {
    Use<TZeroBehindPlane>();
    Producer->Bounds = std::numeric_limits<std::int32_t>::max();
  } else {
    UseTorus(2, 0.8f)->Offset = {0, 2.7f, 0};  // the tube surface passes near the origin
    Producer->Bounds = 1000;
  }
  Producer->CubeSize = 1.0f / 255;
  const TMesh& Result = Produce();
  EXPECT_EQ(Result.VertexCount(), MaxMeshVertices);
  EXPECT_GT(Result.IndexCount(), 3 * 65000);
  EXPECT_EQ(Result.IndexCount() % 3, 0);
  // Every vertex but those made for the tetrahedron the walk stopped in is used.
  std::vector<bool> Used(static_cast<std::size_t>(Result.VertexCount()));
  for (const std::uint16_t Index : Result.Indices) Used[Index] = true;
  EXPECT_GE(std::count(Used.begin(), Used.end(), true), MaxMeshVertices - 6);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, VertexLimitTest, ::testing::Bool(),
                         [](const auto& Info) { return std::string(Info.param ? "Plane" : "Torus"); });

} // namespace
} // namespace quor
