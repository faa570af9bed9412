// Mesh storage and the operations producers and the renderer use on it.
#include "geometry/mesh.h"

#include "core/component_manager.h"
#include "math/quor_math.h"

#include <utility>

namespace quor {

// Sizes, fills, transforms and hands over the parallel vertex arrays and the 16-bit triangle
// indices of a mesh. An empty Vertices array stands for no content, which makes MakeCurrent
// refresh even when the producers are unchanged. Allocate keeps the old values when the shape
// already matches, so whoever calls it must overwrite them, as BuildGrid does. ComputeNormals
// reads positions and indices, so it has to run after both are complete.
void TMesh::Allocate(std::int32_t VertexCount, std::int32_t TriangleCount, bool WithTextureCoords) {
  const std::size_t NewVertexCount = static_cast<std::size_t>(VertexCount);
  const std::size_t NewIndexCount = 3 * static_cast<std::size_t>(TriangleCount);
  const bool SameShape = Vertices.size() == NewVertexCount && Indices.size() == NewIndexCount &&
                         HasTextureCoords() == (WithTextureCoords && NewVertexCount > 0);
  if (SameShape && !Vertices.empty()) return;
  FreeBuffers();
  Vertices = std::vector<TVector3>(NewVertexCount);
  Normals = std::vector<TVector3>(NewVertexCount);
  Indices = std::vector<std::uint16_t>(NewIndexCount);
  if (WithTextureCoords) TextureCoords = std::vector<TTexCoord>(NewVertexCount);
}

void TMesh::FreeBuffers() {
  // Swapping with an empty temporary releases the memory, where clear would keep the capacity.
  std::vector<TVector3>().swap(Vertices);
  std::vector<TVector3>().swap(Normals);
  std::vector<std::uint16_t>().swap(Indices);
  std::vector<TTexCoord>().swap(TextureCoords);
}

void TMesh::ComputeNormals() {
  for (TVector3& Normal : Normals) Normal = TVector3{};
  const std::size_t TriangleCount = Indices.size() / 3;
  for (std::size_t T = 0; T < TriangleCount; ++T) {
    const std::uint16_t I0 = Indices[3 * T], I1 = Indices[3 * T + 1], I2 = Indices[3 * T + 2];
    TVector3 A, B;
    VecSub(Vertices[I1], Vertices[I0], A);
    // The second edge starts at I1, not I0, which leaves the cross product unchanged. Corners (0,
    // 0), (1, 0), (0, 1) in the x-y plane give +z, the side they run counter-clockwise from.
    VecSub(Vertices[I2], Vertices[I1], B);
    // Not normalised first, so larger triangles weigh more.
    const TVector3 N{A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
    for (const std::uint16_t I : {I0, I1, I2}) VecAdd(Normals[I], N, Normals[I]);
  }
  for (TVector3& Normal : Normals) VecNormalize(Normal);
}

void TMesh::ApplyScale(const TVector3& S) {
  if (VecIsOne(S)) return;
  for (TVector3& Position : Vertices) VecMultiply(Position, S);
  for (TVector3& Normal : Normals) {
    VecMultiply(Normal, S);
    VecNormalize(Normal);
  }
}

void TMesh::BuildGrid(std::int32_t Columns, std::int32_t Rows) {
  // Columns and Rows count interior vertex lines, so 0 and 0 still give one quad with 4 vertices.
  // The 64-bit product lets huge counts fail the limit below instead of overflowing.
  const std::int64_t RowLength = std::int64_t{Columns} + 2;
  const std::int64_t RowCount = std::int64_t{Rows} + 2;
  if (Columns < 0 || Rows < 0 || RowLength * RowCount > MaxMeshVertices) {
    FreeBuffers();
    return;
  }
  const auto NX = static_cast<std::int32_t>(Columns), NY = static_cast<std::int32_t>(Rows);
  Allocate((NX + 2) * (NY + 2), 2 * (NX + 1) * (NY + 1), true);

  const float DX = 1.0f / static_cast<float>(NX + 1);
  const float DY = 1.0f / static_cast<float>(NY + 1);
  std::size_t V = 0;
  float Y = -0.5f;
  for (std::int32_t Row = 0; Row < NY + 2; ++Row) {
    float X = -0.5f;
    for (std::int32_t Column = 0; Column < NX + 2; ++Column, ++V) {
      Vertices[V] = TVector3{X, Y, 0.0f};
      // The second coordinate runs against Y: 1 in the first row, at y = -0.5, falling to about 0
      // in the last.
      TextureCoords[V] = TTexCoord{X + 0.5f, 0.5f - Y};
      X += DX;
    }
    Y += DY;
  }

  std::size_t Next = 0;
  std::int32_t Quad = 0;  // the quad's lower left vertex
  // A row has one more vertex than quads, so the extra step here skips its last vertex: with NX =
  // 1 the quads start at 0, 1, then 3, 4.
  for (std::int32_t Row = 0; Row < NY + 1; ++Row, ++Quad) {
    for (std::int32_t Column = 0; Column < NX + 1; ++Column, ++Quad) {
      for (const std::int32_t Index : {Quad, Quad + 1, Quad + NX + 2, Quad + 1, Quad + NX + 3, Quad + NX + 2})
        Indices[Next++] = static_cast<std::uint16_t>(Index);
    }
  }
  ComputeNormals();
}

void TMesh::MakeCurrent() {
  if (Vertices.empty() || Producers.Changed) Refresh();
}

void TMesh::AdoptContent(TContent* Produced) {
  TMesh* const Mesh = ContentAs<TMesh>(Produced, "A mesh's producers produced something other than a mesh");
  // The arrays are moved, not copied, and the emptied mesh is deleted, so the caller must not use
  // Produced afterwards.
  Vertices = std::move(Mesh->Vertices);
  Indices = std::move(Mesh->Indices);
  Normals = std::move(Mesh->Normals);
  TextureCoords = std::move(Mesh->TextureCoords);
  delete Mesh;
}

QUOR_REGISTER_CLASS(TMesh);

} // namespace quor
