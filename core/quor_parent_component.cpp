// Grouping component.
#include "core/quor_parent_component.h"

#include "core/component_manager.h"

namespace quor {

// Persists a list of owned children and passes each update on to them.
QUOR_REGISTER_CLASS(TQuorParentComponent);

void TQuorParentComponent::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TQuorParentComponent::Children>("Children", PropComponentList);
}

// UpdateAll rereads the count at each step, so children appended during the walk are updated in
// the same pass.
void TQuorParentComponent::Update() { Children.UpdateAll(); }

} // namespace quor
