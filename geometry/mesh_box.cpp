// The box producer: eight shared corners, so each corner normal averages its three faces.
#include "geometry/mesh_box.h"

#include "core/component_manager.h"

#include <algorithm>
#include <array>

namespace quor {
namespace {

constexpr std::array<TVector3, 8> BoxVertices{{
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
    {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1},
}};

// Every face is two outward triangles sharing the diagonal through corner 0 or corner 6.
constexpr std::array<std::uint16_t, 36> BoxIndices{
    0, 2, 1, 0, 3, 2, 0, 1, 5, 0, 5, 4, 0, 4, 7, 0, 7, 3,
    6, 4, 5, 6, 7, 4, 6, 5, 1, 6, 1, 2, 6, 2, 3, 6, 3, 7,
};

} // namespace

void TMeshBox::Produce(TContent&, TContentStack& Stack) {
  auto* Mesh = CreateComponent<TMesh>();
  Mesh->Allocate(BoxVertices.size(), BoxIndices.size() / 3, false);
  std::copy(BoxVertices.begin(), BoxVertices.end(), Mesh->Vertices.begin());
  std::copy(BoxIndices.begin(), BoxIndices.end(), Mesh->Indices.begin());
  // Scaled before the normals are computed, so they follow the scaled shape.
  Mesh->ApplyScale(Scale);
  Mesh->ComputeNormals();
  Stack.Push(Mesh);
}

QUOR_REGISTER_CLASS(TMeshBox);

} // namespace quor
