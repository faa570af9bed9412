// Starting an animator from a command list.
#include "world/animators/start_animator.h"

#include "core/component_manager.h"

namespace quor {

QUOR_REGISTER_CLASS(TStartAnimator);

void TStartAnimator::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TStartAnimator::Animator>("Animator", PropComponentRef);
}

void TStartAnimator::Execute() {
  if (Animator) Animator->Start();
}

} // namespace quor
