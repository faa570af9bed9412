// Mesh storage, the grid builder and the box and sphere producers.
#include "core/component_manager.h"
#include "geometry/mesh_box.h"
#include "geometry/mesh_sphere.h"
#include "tests/support/fatal_error_capture.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace quor {
namespace {

// The tests check the vertex, normal and index arrays of meshes, either built directly with
// BuildGrid and Allocate or produced through the producers list. In the second case a test adds
// producers, sets their fields and calls MakeCurrent, which fills the arrays. The last tests cover
// when that call produces again: after a marked change, or while the mesh has no vertices.
constexpr float Tolerance = 1e-4f;

void ExpectNear(const TVector3& Actual, const TVector3& Expected, const char* What, int Index) {
  EXPECT_NEAR(Actual.X, Expected.X, Tolerance) << What << ' ' << Index;
  EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance) << What << ' ' << Index;
  EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance) << What << ' ' << Index;
}

// The vector must not be zero, since its length is the divisor.
TVector3 Normalized(TVector3 V) {
  const float Length = std::sqrt(V.X * V.X + V.Y * V.Y + V.Z * V.Z);
  return {V.X / Length, V.Y / Length, V.Z / Length};
}

class MeshTest : public test::ThrowingFatalErrors {
protected:
  // A mesh whose producers list holds the given producer; the mesh owns it.
  template <class TProducer>
  TProducer& AddProducer() {
    return *CreateComponent<TProducer>(&Mesh.Producers);
  }
  // Setting through the property system marks the producers list as changed, which a direct write
  // to the field does not.
  void SetVector(TQuorComponent& Component, const char* Name, const TVector3& Vector) {
    TPropertyValue Value;
    Value.Vector3Value = Vector;
    Component.SetProperty(*Component.GetProperties().FindByName(Name), Value);
  }

  TMesh Mesh;
};

TEST_F(MeshTest, BoxCornerNormalsAverageTheTrianglesThatUseThem) {
  AddProducer<TMeshBox>();
  Mesh.MakeCurrent();
  ASSERT_EQ(Mesh.VertexCount(), 8);
  EXPECT_EQ(Mesh.IndexCount(), 36);
  EXPECT_FALSE(Mesh.HasTextureCoords());
  const float D = 0.4082f, L = 0.8165f;
  // L is 2 / sqrt(6) and D is 1 / sqrt(6): such a corner is used by two triangles of one face and
  // one of each of the other two, giving (2, 1, 1) normalised. The two diagonal corners are used
  // by two triangles of all three faces, so their weights are equal.
  const TVector3 Expected[8] = {
      Normalized({-1, -1, -1}), {L, -D, -D}, {D, D, -L}, {-D, L, -D},
      {-D, -D, L},              {D, -L, D},  Normalized({1, 1, 1}), {-L, D, D},
  };
  for (int I = 0; I < 8; ++I) ExpectNear(Mesh.Normals[I], Expected[I], "normal", I);
}

TEST_F(MeshTest, ScaledBoxMovesItsCornersAndNormalsFollowTheShape) {
  // The faces across X, Y and Z get areas 6, 2 and 3, the ratio 3 : 1 : 1.5 expected of normal 0
  // below.
  SetVector(AddProducer<TMeshBox>(), "Scale", {0.5f, 1.5f, 1.0f});
  Mesh.MakeCurrent();
  ASSERT_EQ(Mesh.VertexCount(), 8);
  for (int I = 0; I < 8; ++I) {
    const TVector3& P = Mesh.Vertices[I];
    EXPECT_EQ(std::fabs(P.X), 0.5f);
    EXPECT_EQ(std::fabs(P.Y), 1.5f);
    EXPECT_EQ(std::fabs(P.Z), 1.0f);
  }
  // Normals come from the scaled triangles: vertex 0's face normals weigh the long faces more.
  EXPECT_NEAR(Mesh.Normals[0].X, Normalized({-3, -1, -1.5f}).X, Tolerance);
}

TEST_F(MeshTest, DefaultSphereHasTheExpectedCountsRingsSeamAndPoles) {
  AddProducer<TMeshSphere>();
  Mesh.MakeCurrent();
  // Ten rings count the poles: 8 real rings of 10 + 1 vertices, plus 2 poles, make 90. The
  // triangles are 7 bands of 20 and 2 caps of 10, so 160.
  ASSERT_EQ(Mesh.VertexCount(), 90);
  EXPECT_EQ(Mesh.IndexCount(), 3 * 160);
  const TVector3 First = Mesh.Vertices[0];
  // Rings are evenly spaced in Z, 2/9 apart from pole to pole; the radius there is sqrt(1 -
  // (7/9)^2) = 0.6285.
  EXPECT_NEAR(First.Z, 2.0f / 9.0f - 1.0f, 1e-6f);
  EXPECT_NEAR(std::hypot(First.X, First.Y), 0.6285f, Tolerance);
  EXPECT_EQ(Mesh.Vertices[10], First);  // the seam repeats the ring's first vertex
  ExpectNear(Mesh.Normals[0], Normalized(First), "normal", 0);
  EXPECT_EQ(Mesh.Vertices[88], (TVector3{0, 0, -1}));
  EXPECT_EQ(Mesh.Vertices[89], (TVector3{0, 0, 1}));
  // Bands come first, then the south cap, then the north cap.
  const std::uint16_t FirstBand[6] = {0, 1, 11, 1, 12, 11};
  EXPECT_EQ(std::memcmp(Mesh.Indices.data(), FirstBand, sizeof FirstBand), 0);
  // Seven bands of ten quads, with two triangles of three indices each, come before the cap: 420
  // indices.
  const std::size_t SouthCap = 3 * 2 * 10 * 7;
  EXPECT_EQ(Mesh.Indices[SouthCap + 1], 88);
  EXPECT_EQ(Mesh.Indices.back(), 89);
}

TEST_F(MeshTest, SphereWithThreeRingsIsOneEquatorAndTwoCaps) {
  TMeshSphere& Sphere = AddProducer<TMeshSphere>();
  Sphere.Rings = 3;
  Sphere.Segments = 6;
  Mesh.MakeCurrent();
  // The only ring lies at Z = 0 with 6 + 1 vertices; there are no bands, just 6 triangles per cap.
  ASSERT_EQ(Mesh.VertexCount(), 7 + 2);
  EXPECT_EQ(Mesh.IndexCount(), 3 * 2 * 6);
  for (int I = 0; I < 7; ++I) {
    EXPECT_EQ(Mesh.Vertices[I].Z, 0.0f);
    EXPECT_NEAR(std::hypot(Mesh.Vertices[I].X, Mesh.Vertices[I].Y), 1.0f, 1e-6f);
  }
}

TEST_F(MeshTest, SphereOutsideWhatItCanDescribeIsEmpty) {
  constexpr std::int32_t Huge = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::int32_t Rings, Segments;
  } Cases[] = {{2, 10}, {0, 0}, {-4, 10}, {10, 0}, {10, -3}, {300, 300}, {Huge, Huge}};
  // Two rings are only the poles, with nothing between them. 300 x 300 would need 298 * 301 + 2 =
  // 89700 vertices, beyond the 65536 that 16-bit indices reach, and the largest counts must be
  // refused even though their product overflows 32 bits.
  for (const auto& Case : Cases) {
    TMesh Empty;
    TMeshSphere* Sphere = CreateComponent<TMeshSphere>(&Empty.Producers);
    Sphere->Rings = Case.Rings;
    Sphere->Segments = Case.Segments;
    Empty.MakeCurrent();
    EXPECT_EQ(Empty.VertexCount(), 0) << Case.Rings << " x " << Case.Segments;
    EXPECT_EQ(Empty.IndexCount(), 0) << Case.Rings << " x " << Case.Segments;
  }
}

TEST_F(MeshTest, SphereMayUseEveryIndexTheIndicesAddress) {
  TMeshSphere& Sphere = AddProducer<TMeshSphere>();
  Sphere.Rings = 4;
  Sphere.Segments = 32766;  // 2 rings of 32767 vertices and 2 poles: 65536 vertices
  Mesh.MakeCurrent();
  ASSERT_EQ(Mesh.VertexCount(), 65536);
  EXPECT_EQ(Mesh.Indices.back(), 65535);
}

TEST_F(MeshTest, SmallestGridIsOneTexturedQuadFacingPlusZ) {
  // The arguments count the lines between the edges, so 0 x 0 still has the four corners.
  Mesh.BuildGrid(0, 0);
  const TVector3 Positions[4] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
  const TTexCoord Coords[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  ASSERT_EQ(Mesh.VertexCount(), 4);
  ASSERT_TRUE(Mesh.HasTextureCoords());
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(Mesh.Vertices[I], Positions[I]) << I;
    EXPECT_EQ(Mesh.TextureCoords[I], Coords[I]) << I;
    EXPECT_EQ(Mesh.Normals[I], (TVector3{0, 0, 1})) << I;
  }
  // Both triangles turn counter-clockwise seen from +Z, in agreement with the normals.
  EXPECT_EQ(Mesh.Indices, (std::vector<std::uint16_t>{0, 1, 2, 1, 3, 2}));
}

TEST_F(MeshTest, GridKeepsArraysOfTheSameShapeAndRefusesImpossibleCounts) {
  Mesh.BuildGrid(3, 2);
  // Three inner columns and two inner rows give 5 x 4 vertices and 4 x 3 quads.
  EXPECT_EQ(Mesh.VertexCount(), 5 * 4);
  EXPECT_EQ(Mesh.IndexCount(), 3 * 2 * 4 * 3);
  const TVector3* Before = Mesh.Vertices.data();
  Mesh.BuildGrid(3, 2);
  // The same address shows that the second call reused the storage.
  EXPECT_EQ(Mesh.Vertices.data(), Before);
  EXPECT_EQ(Mesh.Vertices.back(), (TVector3{0.5f, 0.5f, 0}));
  Mesh.BuildGrid(4, 2);
  EXPECT_EQ(Mesh.VertexCount(), 6 * 4);

  // With -1 only one column of vertices would remain, and 300 x 300 needs 302 * 302 = 91204. A
  // refusal also clears the grid built before.
  for (const auto& [Columns, Rows] : {std::pair{-1, 0}, {0, -5}, {300, 300}}) {
    Mesh.BuildGrid(Columns, Rows);
    EXPECT_EQ(Mesh.VertexCount(), 0) << Columns << " x " << Rows;
    EXPECT_EQ(Mesh.IndexCount(), 0) << Columns << " x " << Rows;
  }
}

TEST_F(MeshTest, UnitScaleLeavesPositionsAndNormalsBitForBit) {
  Mesh.Allocate(2, 0, false);
  Mesh.Vertices = {{0.1f, -0.3f, 7.7f}, {1e-30f, 3.0f, -0.0f}};
  Mesh.Normals = {{3, 0, 4}, {0, 0, 0}};  // deliberately not unit length: a normalisation would show
  const std::vector<TVector3> Positions = Mesh.Vertices, Normals = Mesh.Normals;
  Mesh.ApplyScale({1, 1, 1});
  // Comparing bytes also tells -0 from 0, which == treats as equal.
  EXPECT_EQ(std::memcmp(Mesh.Vertices.data(), Positions.data(), sizeof(TVector3) * 2), 0);
  EXPECT_EQ(std::memcmp(Mesh.Normals.data(), Normals.data(), sizeof(TVector3) * 2), 0);

  Mesh.ApplyScale({2, 1, 1});
  EXPECT_EQ(Mesh.Vertices[0].X, 0.2f);
  ExpectNear(Mesh.Normals[0], Normalized({6, 0, 4}), "normal", 0);  // scaled by S, not its inverse
}

TEST_F(MeshTest, MeshIsProducedOnceAndAgainOnlyWhenItsProducersChange) {
  TMeshBox& Box = AddProducer<TMeshBox>();
  Mesh.Update();
  EXPECT_EQ(Mesh.VertexCount(), 0);  // the start-up update does not produce it
  Mesh.MakeCurrent();
  const TVector3* Produced = Mesh.Vertices.data();
  Box.Scale = {2, 2, 2};  // a direct write, as expression code makes, marks nothing
  Mesh.MakeCurrent();
  // The same storage and the old corner below show that nothing was produced again.
  EXPECT_EQ(Mesh.Vertices.data(), Produced);
  EXPECT_EQ(Mesh.Vertices[6], (TVector3{1, 1, 1}));

  SetVector(Box, "Scale", {3, 3, 3});
  EXPECT_TRUE(Mesh.Producers.Changed);
  Mesh.MakeCurrent();
  EXPECT_EQ(Mesh.Vertices[6], (TVector3{3, 3, 3}));
  // Producing clears the mark, so the next use keeps this mesh.
  EXPECT_FALSE(Mesh.Producers.Changed);
}

TEST_F(MeshTest, LastPushedMeshIsAdoptedAndAnEmptyResultIsProducedAgain) {
  AddProducer<TMeshBox>();
  AddProducer<TMeshSphere>();
  Mesh.MakeCurrent();
  // Only the sphere's 90 vertices remain; the box's 8 are not merged in.
  EXPECT_EQ(Mesh.VertexCount(), 90);

  TMesh Empty;
  CreateComponent<TMeshSphere>(&Empty.Producers)->Rings = 0;
  Empty.MakeCurrent();
  EXPECT_EQ(Empty.VertexCount(), 0);
  // Without vertices the mesh refreshes at every use, even though nothing marked its producers.
  static_cast<TMeshSphere*>(Empty.Producers.Get(0))->Rings = 3;
  // The mark must be clear here, or the refresh below could be put down to it instead of to the
  // empty mesh.
  ASSERT_FALSE(Empty.Producers.Changed);
  Empty.MakeCurrent();
  EXPECT_EQ(Empty.VertexCount(), 11 + 2);
}

} // namespace
} // namespace quor
