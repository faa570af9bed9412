// The noise producer's displacement of the mesh below it.
#include "core/component_manager.h"
#include "geometry/mesh_box.h"
#include "geometry/mesh_noise.h"
#include "geometry/mesh_sphere.h"
#include "math/noise.h"
#include "math/quor_math.h"
#include "tests/support/fatal_error_capture.h"

namespace quor {
namespace {

// The tests run a noise producer on top of a box or a sphere and compare the result with the
// undisplaced mesh. The producer changes what the one before it left, so the order in the
// producers list matters and noise alone is an error.
class MeshNoiseTest : public test::ThrowingFatalErrors {
protected:
  TMeshNoise& AddNoise(const TVector3& Frequency, const TVector3& Amplitude) {
    auto* Noise = CreateComponent<TMeshNoise>(&Mesh.Producers);
    Noise->Frequency = Frequency;
    Noise->Amplitude = Amplitude;
    return *Noise;
  }
  TMesh Mesh;
};

TEST_F(MeshNoiseTest, ZeroFrequencyLeavesThePositionsAlone) {
  CreateComponent<TMeshSphere>(&Mesh.Producers);
  Mesh.MakeCurrent();
  const std::vector<TVector3> Before = Mesh.Vertices;
  // All vertices sample the noise at the origin; with an amplitude of 5, unmoved positions mean it
  // is zero there.
  AddNoise({0, 0, 0}, {5, 5, 5});
  // The mesh already has vertices, so it is marked changed to be produced again.
  Mesh.Producers.Changed = true;
  Mesh.MakeCurrent();
  EXPECT_EQ(Mesh.Vertices, Before);
}

TEST_F(MeshNoiseTest, DisplacementIsNoiseAtAbsoluteCoordinatesAndNormalsLeanWithIt) {
  CreateComponent<TMeshBox>(&Mesh.Producers);
  const TVector3 Frequency{0.5f, 0.25f, 0.125f}, Amplitude{1, 2, -3};
  AddNoise(Frequency, Amplitude).Scale = {2, 2, 2};
  TMesh Plain;
  CreateComponent<TMeshBox>(&Plain.Producers);
  Plain.MakeCurrent();
  Mesh.MakeCurrent();

  // Every corner has coordinates of size 1, so all see the same noise: the mirror symmetry.
  const float Noise = Noise3(Frequency.X, Frequency.Y, Frequency.Z);
  // Zero noise would let the comparisons below pass without any displacement.
  ASSERT_NE(Noise, 0.0f);
  for (int I = 0; I < 8; ++I) {
    TVector3 Expected = Plain.Vertices[I], Displacement;
    VecScale(Amplitude, Displacement, Noise);
    VecAdd(Expected, Displacement, Expected);
    TVector3 Normal;
    // The same displacement is added to the unit normal, which is normalised afterwards.
    VecAdd(Plain.Normals[I], Displacement, Normal);
    // Scale comes after the displacement and so enlarges that too; being uniform, it leaves the
    // normals' direction alone.
    VecMultiply(Expected, {2, 2, 2});
    VecNormalize(Normal);
    EXPECT_EQ(Mesh.Vertices[I], Expected) << I;
    EXPECT_NEAR(Mesh.Normals[I].X, Normal.X, 1e-6f) << I;
    EXPECT_NEAR(Mesh.Normals[I].Z, Normal.Z, 1e-6f) << I;
  }
}

TEST_F(MeshNoiseTest, NothingToDisplaceIsABadIndex) {
  AddNoise({1, 1, 1}, {1, 1, 1});
  EXPECT_FATAL(Mesh.MakeCurrent(), "QuorArrayList bad index");
}

} // namespace
} // namespace quor
