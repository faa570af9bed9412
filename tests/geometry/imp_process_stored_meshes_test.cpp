// The polygoniser's meshes of a sphere, a torus and two blended balls on the benchmark's fine
// lattices stay bit for bit as stored: a hash of every byte of the vertices, normals and indices,
// and the generator's state after the search. x86-64's float and double operations round the same
// in every build type, so one stored hash holds for all of them.
#include "core/component_manager.h"
#include "geometry/imp_process.h"
#include "geometry/implicit_combine.h"
#include "geometry/implicit_primitive.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace quor {
namespace {

template <typename T>
void HashBytes(std::uint64_t& Hash, const std::vector<T>& Items) {
  const auto* Bytes = reinterpret_cast<const unsigned char*>(Items.data());
  for (std::size_t N = 0; N < Items.size() * sizeof(T); ++N) Hash = (Hash ^ Bytes[N]) * 0x100000001B3ull;
}

std::uint64_t MeshHash(const TImpMeshArrays& Mesh) {
  std::uint64_t Hash = 0xCBF29CE484222325ull;
  HashBytes(Hash, Mesh.Vertices);
  HashBytes(Hash, Mesh.Normals);
  HashBytes(Hash, Mesh.Indices);
  return Hash;
}

TImplicitPrimitive* AddPrimitive(TQuorComponentList& List, std::uint8_t Kind, const TVector3& Offset) {
  auto* Primitive = CreateComponent<TImplicitPrimitive>(&List);
  Primitive->Kind = Kind;
  Primitive->Offset = Offset;
  return Primitive;
}

TEST(ImpProcess, MeshesTheBenchmarkSurfacesAsStored) {
  TQuorComponentList Functions;
  TImplicitPrimitive* Sphere = AddPrimitive(Functions, PrimitiveSphere, {0.9f, 0, 0});
  TImplicitPrimitive* Torus = AddPrimitive(Functions, PrimitiveTorus, {0, 0.8f, 0});
  Torus->MajorRadius = 0.6f;
  Torus->MinorRadius = 0.25f;
  auto* Blobs = CreateComponent<TImplicitCombine>(&Functions);
  Blobs->Blending = 0.5f;
  Blobs->Offset = {1.5f, 0, 0};
  for (const float X : {-0.6f, 0.6f}) AddPrimitive(Blobs->Children, PrimitiveSphere, {X, 0, 0});
  // Far more surface than 16-bit indices address: the walk stops at the vertex limit.
  TImplicitPrimitive* LargeTorus = AddPrimitive(Functions, PrimitiveTorus, {0, 2.7f, 0});
  LargeTorus->MajorRadius = 2;
  LargeTorus->MinorRadius = 0.8f;
  const struct {
    TImplicitFunction* Function;
    int CubeSteps;  // the lattice spacing in 255ths
    std::uint32_t Seed;
    std::size_t Vertices;
    std::uint64_t Hash;
    std::uint32_t SeedAfter;
  } Cases[] = {{Sphere, 8, 3, 57340, 11371183003625493413ull, 2203320607},
               {Torus, 6, 40, 47436, 5218117885595528400ull, 1766430583},
               {Blobs, 9, 500, 57962, 10780246808375795052ull, 2476613931},
               {LargeTorus, 1, 7, 65536, 6786691450468601153ull, 3276393282}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.CubeSteps);
    const float Size = static_cast<float>(Case.CubeSteps) / 255;
    TRandomGenerator Generator(Case.Seed);
    TImpMeshArrays Mesh;
    TImpProcess(*Case.Function, Size, static_cast<std::int32_t>(2.5f / Size) + 2, Mesh).Polygonize(0, 0, 0, Generator);
    EXPECT_EQ(Mesh.Vertices.size(), Case.Vertices);
    EXPECT_EQ(MeshHash(Mesh), Case.Hash);
    EXPECT_EQ(Generator.GetSeed(), Case.SeedAfter);
  }
}

} // namespace
} // namespace quor
