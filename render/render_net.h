// TRenderNet: a flat grid mesh whose vertices an expression displaces every frame.
#pragma once

#include "core/command.h"
#include "geometry/mesh.h"

#include <memory>
#include <utility>

namespace quor {

class TRenderNet : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Rebuilds the grid, runs VertexExpression once per vertex and draws the mesh. The normals
  // stay those of the flat grid.
  void Execute() override;

  // The grid as last drawn, or none before the first Execute.
  const TMesh* GetMesh() const { return Mesh.get(); }

  std::int32_t XCount = 0;  // columns: XCount + 2 vertices per row
  std::int32_t YCount = 0;  // rows: YCount + 2 rows of vertices
  TQuorComponentList VertexExpression;
  // Runtime-only: the current vertex's position and, in x and y, its texture coordinate.
  TVector3 Vertex;
  TVector3 TexCoord;

private:
  std::unique_ptr<TMesh> Mesh;
};

// The counts a net is drawn with: as given unless the grid would have more vertices than 16-bit
// indices address; then the smaller count is kept (up to 254) and the larger one cut to fit.
std::pair<std::int32_t, std::int32_t> LimitedNetCounts(std::int32_t XCount, std::int32_t YCount);

} // namespace quor
