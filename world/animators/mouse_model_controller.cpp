// Mapping the mouse pointer into the world.
#include "world/animators/mouse_model_controller.h"

#include "core/component_manager.h"
#include "core/screen_size.h"
#include "platform/keyboard.h"

namespace quor {

QUOR_REGISTER_CLASS(TMouseModelController);

namespace {
// Pull per unit of distance, in 1/s.
constexpr float Stiffness = 10.0f;
} // namespace

void TMouseModelController::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TMouseModelController::Model>("Model", PropComponentRef);
  List.AddProperty<&TMouseModelController::ScaleX>("ScaleX", PropFloat);
  List.AddProperty<&TMouseModelController::ScaleY>("ScaleY", PropFloat);
}

void TMouseModelController::Execute() {
  if (!Model) return;
  std::int32_t X = 0, Y = 0;
  GetMousePosition(X, Y);
  const float Width = ScreenWidth, Height = ScreenHeight;
  // The window's left edge maps to -ScaleX, its bottom edge (pixel rows count down) to -ScaleY.
  const float TargetX = (static_cast<float>(X) / Width * 2 - 1) * ScaleX;
  Model->Velocity.X = (TargetX - Model->Position.X) * Stiffness;
  const float TargetY = (static_cast<float>(Height - static_cast<float>(Y)) / Height * 2 - 1) * ScaleY;
  Model->Velocity.Y = (TargetY - Model->Position.Y) * Stiffness;
}

} // namespace quor
