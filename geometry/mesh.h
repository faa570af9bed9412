// TMesh: triangle-mesh content held in tightly packed arrays that vertex arrays read directly.
#pragma once

#include "core/content.h"
#include "core/vector_types.h"

#include <cstdint>
#include <vector>

namespace quor {

// One (s, t) texture coordinate pair.
struct TTexCoord {
  float S = 0, T = 0;
  bool operator==(const TTexCoord&) const = default;
};

// Indices are 16 bits wide, so this is the most vertices one mesh can address.
constexpr std::int64_t MaxMeshVertices = 65536;

class TMesh : public TContent {
public:
  // Gives the mesh arrays for the counts (contents undefined); arrays of the same shape are kept.
  void Allocate(std::int32_t VertexCount, std::int32_t TriangleCount, bool WithTextureCoords);
  // Releases every array; the counts become 0.
  void FreeBuffers();
  // Area-weighted vertex normals from the triangles; a vertex used by none keeps (0, 0, 0).
  void ComputeNormals();
  // Scales positions and normals by S, unless S is exactly (1, 1, 1).
  void ApplyScale(const TVector3& S);
  // Rebuilds the mesh as a flat textured grid spanning -0.5..0.5 in x and y; negative counts or
  // more vertices than the indices address leave it empty.
  void BuildGrid(std::int32_t Columns, std::int32_t Rows);
  // Produces the mesh from its producers when it has no vertices yet or they changed.
  void MakeCurrent();
  // Takes over the arrays of a produced mesh and frees it.
  void AdoptContent(TContent* Produced) override;

  std::int32_t VertexCount() const { return static_cast<std::int32_t>(Vertices.size()); }
  std::int32_t IndexCount() const { return static_cast<std::int32_t>(Indices.size()); }
  bool HasTextureCoords() const { return !TextureCoords.empty(); }

  std::vector<TVector3> Vertices;
  std::vector<std::uint16_t> Indices;  // three per triangle, counter-clockwise seen from the front
  std::vector<TVector3> Normals;       // one unit normal per vertex
  std::vector<TTexCoord> TextureCoords;  // one pair per vertex, or none
};

} // namespace quor
