// Pushing the store target of a property cell.
#include "expr/exp_prop_ptr.h"

#include "core/component_manager.h"
#include "expr/expression_machine.h"

namespace quor {

void TExpPropPtr::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpPropPtr::Target>("Target", PropPropertyRef);
}

void TExpPropPtr::Execute() { ExpressionStack.PushTarget(Cell.StoreTarget(Target)); }

QUOR_REGISTER_CLASS(TExpPropPtr, 50);

} // namespace quor
