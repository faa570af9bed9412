// The constant instruction's one property.
#include "expr/exp_constant.h"

#include "core/component_manager.h"

namespace quor {

void TExpConstant::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpConstant::Constant>("Constant", PropFloat);
}

QUOR_REGISTER_CLASS(TExpConstant);

} // namespace quor
