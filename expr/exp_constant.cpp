// Pushing a constant.
#include "expr/exp_constant.h"

#include "core/component_manager.h"
#include "expr/expression_machine.h"

namespace quor {

void TExpConstant::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpConstant::Constant>("Constant", PropFloat);
}

void TExpConstant::Execute() { ExpressionStack.PushFloat(Constant); }

QUOR_REGISTER_CLASS(TExpConstant, 47);

} // namespace quor
