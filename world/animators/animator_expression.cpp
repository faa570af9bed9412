// Expression-driven animation.
#include "world/animators/animator_expression.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

namespace quor {

// Animates a target by running expression code anew for each value written.
QUOR_REGISTER_CLASS(TAnimatorExpression);

void TAnimatorExpression::DeclareProperties(TQuorPropertyList& List) {
  TAnimatorWithTargetBase::DeclareProperties(List);
  List.AddProperty<&TAnimatorExpression::Expression>("Expression", PropExpression).ElementsOf<TExpBase>();
}

void TAnimatorExpression::Animate() {
  // The code's value comes back in ResultRegister, so nothing that runs other code may come
  // between these two lines.
  RunCode(Expression);
  WriteTarget(ResultRegister);
}

} // namespace quor
