// The variable's one runtime-only property.
#include "expr/define_variable.h"

#include "core/component_manager.h"

namespace quor {

void TDefineVariable::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TDefineVariable::Value>("Value", PropFloat).Runtime();
}

QUOR_REGISTER_CLASS(TDefineVariable);

} // namespace quor
