// The store target's one property.
#include "expr/exp_prop_ptr.h"

#include "core/component_manager.h"

namespace quor {

// Holds the reference to a store's destination, settable as a property or through SetTarget.
void TExpPropPtr::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpPropPtr::Target>("Target", PropPropertyRef);
}

void TExpPropPtr::SetTarget(const TPropertyRef& Ref) {
  Target = Ref;
  // Comes after the assignment, so that a resolution it causes sees the new Target.
  Change();
}

QUOR_REGISTER_CLASS(TExpPropPtr);

} // namespace quor
