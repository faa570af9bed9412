// TMouseModelController: the command that pulls a model towards the point under the mouse pointer.
#pragma once

#include "core/command.h"
#include "world/model.h"

namespace quor {

class TMouseModelController : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Sets Model's Velocity x and y to 10 times the distance to the point under the pointer, so the
  // model covers 10 x DeltaTime of the way each frame. Nothing without a model.
  void Execute() override;

  TModel* Model = nullptr;
  float ScaleX = 0;  // world distance from the centre to the left or right edge of the window
  float ScaleY = 0;  // world distance from the centre to the top or bottom edge
};

} // namespace quor
