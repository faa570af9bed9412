// The net command.
#include "render/render_net.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"
#include "render/draw.h"

#include <algorithm>

namespace quor {
namespace {
// A square grid of this many vertices a side is the largest that 16-bit indices address.
constexpr std::int32_t LargestSquareSide = 256;
} // namespace

std::pair<std::int32_t, std::int32_t> LimitedNetCounts(std::int32_t XCount, std::int32_t YCount) {
  const std::int64_t Vertices = (std::int64_t{XCount} + 2) * (std::int64_t{YCount} + 2);
  // Negative counts make an empty grid anyway.
  if (XCount < 0 || YCount < 0 || Vertices <= MaxMeshVertices) return {XCount, YCount};
  const bool Wider = XCount >= YCount;
  const std::int32_t Smaller = std::min(Wider ? YCount : XCount, LargestSquareSide - 2);
  const auto Larger = static_cast<std::int32_t>(MaxMeshVertices / (Smaller + 2) - 2);
  return Wider ? std::pair{Larger, Smaller} : std::pair{Smaller, Larger};
}

void TRenderNet::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRenderNet::XCount>("XCount", PropInteger);
  List.AddProperty<&TRenderNet::YCount>("YCount", PropInteger);
  List.AddProperty<&TRenderNet::VertexExpression>("VertexExpression", PropExpression).ElementsOf<TExpBase>();
  List.AddProperty<&TRenderNet::Vertex>("Vertex", PropVector3).Runtime();
  List.AddProperty<&TRenderNet::TexCoord>("TexCoord", PropVector3).Runtime();
}

void TRenderNet::Execute() {
  if (!Mesh) Mesh.reset(CreateComponent<TMesh>());
  const auto [Columns, Rows] = LimitedNetCounts(XCount, YCount);
  // Rebuilt every frame, so that displacements never accumulate; the storage is kept.
  Mesh->BuildGrid(Columns, Rows);
  for (std::size_t V = 0; V < Mesh->Vertices.size(); ++V) {
    Vertex = Mesh->Vertices[V];
    TTexCoord& Coord = Mesh->TextureCoords[V];
    TexCoord.X = Coord.S;
    TexCoord.Y = Coord.T;
    RunCode(VertexExpression);
    Coord = TTexCoord{TexCoord.X, TexCoord.Y};
    Mesh->Vertices[V] = Vertex;
  }
  DrawMesh(*Mesh);
}

QUOR_REGISTER_CLASS(TRenderNet);

} // namespace quor
