// Pushing a property cell's value.
#include "expr/exp_prop_value.h"

#include "core/component_manager.h"
#include "expr/expression_machine.h"

namespace quor {

void TExpPropValue::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpPropValue::Source>("Source", PropPropertyRef);
}

void TExpPropValue::Execute() { ExpressionStack.PushFloat(Cell.Read(Source)); }

QUOR_REGISTER_CLASS(TExpPropValue, 49);

} // namespace quor
