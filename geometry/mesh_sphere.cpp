// The sphere producer: rings of S + 1 vertices (the last repeats the first at the seam) and two poles.
#include "geometry/mesh_sphere.h"

#include "core/component_manager.h"
#include "math/quor_math.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace quor {
namespace {

// Appends the triangles that sit between two rows of vertices or a row and a pole.
class TTriangleWriter {
public:
  explicit TTriangleWriter(std::vector<std::uint16_t>& Indices) : Indices(Indices) {}
  // Overwrites elements from Next on and never grows the array, so Indices must already have its
  // full size. The casts lose nothing, because Produce caps the vertices at 65536 and the largest
  // index is 65535.
  void Add(std::int32_t A, std::int32_t B, std::int32_t C) {
    Indices[Next++] = static_cast<std::uint16_t>(A);
    Indices[Next++] = static_cast<std::uint16_t>(B);
    Indices[Next++] = static_cast<std::uint16_t>(C);
  }

private:
  std::vector<std::uint16_t>& Indices;
  std::size_t Next = 0;
};

} // namespace

void TMeshSphere::DeclareProperties(TQuorPropertyList& List) {
  TMeshProducer::DeclareProperties(List);
  List.AddProperty<&TMeshSphere::Rings>("Rings", PropInteger).DefaultInteger(10);
  List.AddProperty<&TMeshSphere::Segments>("Segments", PropInteger).DefaultInteger(10);
}

void TMeshSphere::Produce(TContent&, TContentStack& Stack) {
  auto* Mesh = CreateComponent<TMesh>();
  // Pushed before the counts are checked, so rejected counts still leave an empty mesh on the
  // stack.
  Stack.Push(Mesh);
  const std::int32_t R = Rings, S = Segments;
  if (R < 3 || S < 1) return;
  // Computed in 64 bits so that huge counts cannot overflow before the limit test. 10 rings and 10
  // segments give 8 * 11 + 2 = 90 vertices.
  const std::int64_t VertexCount = std::int64_t{R - 2} * (std::int64_t{S} + 1) + 2;
  if (VertexCount > MaxMeshVertices) return;
  // R - 3 bands of 2 * S triangles plus two caps of S make 2 * S * (R - 2): 160 for 10 and 10.
  Mesh->Allocate(static_cast<std::int32_t>(VertexCount), 2 * S * (R - 2), false);

  std::vector<float> Cos(static_cast<std::size_t>(S)), Sin(static_cast<std::size_t>(S));
  const float SegmentStep = 1.0f / static_cast<float>(S);
  for (std::int32_t I = 0; I < S; ++I) {
    const auto Angle = static_cast<float>(SegmentStep * 2.0 * std::numbers::pi * I);
    Cos[I] = static_cast<float>(std::cos(double{Angle}));
    Sin[I] = static_cast<float>(std::sin(double{Angle}));
  }

  std::size_t N = 0;
  const float RingStep = 2.0f / static_cast<float>(R - 1);
  for (std::int32_t G = 1; G <= R - 2; ++G) {
    const auto Z = static_cast<float>(G * double{RingStep} - 1.0);
    // With R = 10 the first ring has Z = 2/9 - 1, about -0.778, and radius about 0.629. The fabs
    // keeps rounding from handing sqrt a negative value.
    const auto RingRadius = static_cast<float>(std::sqrt(std::fabs(1.0 - double{Z} * Z)));
    const std::size_t First = N;
    for (std::int32_t K = 0; K < S; ++K, ++N) {
      Mesh->Vertices[N] = TVector3{Cos[K] * RingRadius, Sin[K] * RingRadius, Z};
      Mesh->Normals[N] = Mesh->Vertices[N];
      VecNormalize(Mesh->Normals[N]);
    }
    // Copied rather than computed from a full turn, so the seam closes exactly.
    Mesh->Vertices[N] = Mesh->Vertices[First];
    Mesh->Normals[N] = Mesh->Normals[First];
    ++N;
  }
  // The poles follow all the rings: 88 and 89 for 10 and 10.
  const std::int32_t SouthPole = (R - 2) * (S + 1), NorthPole = SouthPole + 1;
  Mesh->Vertices[SouthPole] = Mesh->Normals[SouthPole] = TVector3{0, 0, -1};
  Mesh->Vertices[NorthPole] = Mesh->Normals[NorthPole] = TVector3{0, 0, 1};

  TTriangleWriter Triangles(Mesh->Indices);
  // A is the lower ring and U the one above it. With R = 3 there is a single ring, so this loop is
  // skipped and the caps alone close the shape.
  for (std::int32_t Band = 0; Band <= R - 4; ++Band) {
    const std::int32_t A = Band * (S + 1), U = A + S + 1;
    for (std::int32_t K = 0; K < S; ++K) {
      Triangles.Add(A + K, A + K + 1, U + K);
      Triangles.Add(A + K + 1, U + K + 1, U + K);
    }
  }
  // The pole comes second here but last in the top cap, which keeps both caps counter-clockwise
  // seen from outside.
  for (std::int32_t K = 0; K < S; ++K) Triangles.Add(K, SouthPole, K + 1);
  const std::int32_t TopRing = (R - 3) * (S + 1);
  for (std::int32_t K = 0; K < S; ++K) Triangles.Add(TopRing + K, TopRing + K + 1, NorthPole);

  // The normals are analytic, so only scaling touches them.
  Mesh->ApplyScale(Scale);
}

QUOR_REGISTER_CLASS(TMeshSphere);

} // namespace quor
