// The lists every state carries.
#include "core/state_base.h"

namespace quor {

// Adds the four lists after the inherited properties. SpareList is declared as a component list
// like the others, although it never runs.
void TStateBase::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TStateBase::OnStart>("OnStart", PropComponentList);
  List.AddProperty<&TStateBase::OnUpdate>("OnUpdate", PropComponentList);
  List.AddProperty<&TStateBase::OnLeave>("OnLeave", PropComponentList);
  List.AddProperty<&TStateBase::SpareList>("SpareList", PropComponentList);
}

} // namespace quor
