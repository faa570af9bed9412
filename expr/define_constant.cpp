// The constant's one property.
#include "expr/define_constant.h"

#include "core/component_manager.h"

namespace quor {

// Lists the base component's properties, then the constant's float, without the Runtime mark that
// TDefineVariable puts on its Value.
void TDefineConstant::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TDefineConstant::Value>("Value", PropFloat);
}

QUOR_REGISTER_CLASS(TDefineConstant);

} // namespace quor
