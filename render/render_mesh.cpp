// The mesh drawing command.
#include "render/render_mesh.h"

#include "core/component_manager.h"
#include "render/draw.h"

namespace quor {

// Exposes a mesh reference as a property and, on execution, hands that mesh to DrawMesh under the
// state in force.
void TRenderMesh::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TRenderMesh::Mesh>("Mesh", PropComponentRef);
}

void TRenderMesh::Execute() {
  if (Mesh) DrawMesh(*Mesh);
}

QUOR_REGISTER_CLASS(TRenderMesh);

} // namespace quor
