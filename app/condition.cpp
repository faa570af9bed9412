// Choosing a branch.
#include "app/condition.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

namespace quor {

// Runs one of two command lists, chosen afresh at each execution by the value its expression code
// returns. Updating ignores that choice and reaches both lists.
void TCondition::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TCondition::Expression>("Expression", PropExpression).ElementsOf<TExpBase>();
  List.AddProperty<&TCondition::OnTrue>("OnTrue", PropComponentList);
  List.AddProperty<&TCondition::OnFalse>("OnFalse", PropComponentList);
}

void TCondition::Execute() {
  // ResultHolds judges the result RunCode has just left, so no other code may run between the two.
  RunCode(Expression);
  if (ResultHolds())
    OnTrue.ExecuteAll();
  else
    OnFalse.ExecuteAll();
}

void TCondition::Update() {
  OnTrue.UpdateAll();
  OnFalse.UpdateAll();
}

QUOR_REGISTER_CLASS(TCondition);

} // namespace quor
