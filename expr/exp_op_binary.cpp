// The binary operation's one property.
#include "expr/exp_op_binary.h"

#include "core/component_manager.h"

namespace quor {

void TExpOpBinary::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpOpBinary::Kind>("Kind", PropByte);
}

QUOR_REGISTER_CLASS(TExpOpBinary);

} // namespace quor
