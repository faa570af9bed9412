// Running an expression command's code.
#include "expr/quor_expression.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

namespace quor {

// Declares the command's code list as a property after the inherited ones, and hands that list to
// the shared expression machine on execution.
void TQuorExpression::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TQuorExpression::Expression>("Expression", PropExpression).ElementsOf<TExpBase>();
}

// A run that reaches no JumpReturn, as with an empty list, leaves the previous value in
// ResultRegister.
void TQuorExpression::Execute() { RunCode(Expression); }

QUOR_REGISTER_CLASS(TQuorExpression);

} // namespace quor
