// TRenderTransformGroup: runs its children inside its own saved and restored matrix.
#pragma once

#include "render/transform_command.h"

namespace quor {

class TRenderTransformGroup : public TTransformCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;
  // Advances the children each frame, as a model does its render list.
  void Update() override;

  TQuorComponentList Children;
};

} // namespace quor
