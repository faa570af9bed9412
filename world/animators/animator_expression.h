// TAnimatorExpression: writes the result of expression code to its target every frame.
#pragma once

#include "world/animators/animator_with_target_base.h"

namespace quor {

class TAnimatorExpression : public TAnimatorWithTargetBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Runs Expression and writes the value it returned.
  void Animate() override;

  TQuorComponentList Expression;
};

} // namespace quor
