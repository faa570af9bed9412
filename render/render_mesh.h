// TRenderMesh: draws a mesh with the current material and matrix.
#pragma once

#include "core/command.h"
#include "geometry/mesh.h"

namespace quor {

class TRenderMesh : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Draws nothing when no mesh is set.
  void Execute() override;

  TMesh* Mesh = nullptr;
};

} // namespace quor
