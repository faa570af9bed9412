// The function call's one property.
#include "expr/exp_func_call.h"

#include "core/component_manager.h"

namespace quor {

void TExpFuncCall::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpFuncCall::Kind>("Kind", PropByte);
}

QUOR_REGISTER_CLASS(TExpFuncCall);

} // namespace quor
