// TRenderTransform: changes the matrix for the rest of the list it is in.
#pragma once

#include "render/transform_command.h"

namespace quor {

class TRenderTransform : public TTransformCommand {
public:
  // No push: the model's own matrix save in RenderModel (or a group's) ends the change.
  void Execute() override;
};

} // namespace quor
