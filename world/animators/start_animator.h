// TStartAnimator: the command that starts (or restarts) an animator.
#pragma once

#include "core/command.h"
#include "world/animators/animator_base.h"

namespace quor {

class TStartAnimator : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Start of Animator; nothing without one.
  void Execute() override;

  TAnimatorBase* Animator = nullptr;
};

} // namespace quor
