// Arithmetic on the two top stack cells, and the store into a property cell.
#include "expr/exp_op_binary.h"

#include "core/component_manager.h"
#include "expr/expression_machine.h"

#include <bit>

namespace quor {

void TExpOpBinary::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpOpBinary::Kind>("Kind", PropByte);
}

void TExpOpBinary::Execute() {
  const float B = ExpressionStack.PopFloat();
  if (Kind == OpAssign) {
    // Written directly, without Change: content does not produce itself again because code stored.
    const TStoreTarget Target = ExpressionStack.PopTarget();
    StoreCellBits(Target.Address, Target.Width, std::bit_cast<std::uint32_t>(B));
    return;
  }
  const float A = ExpressionStack.PopFloat();
  switch (Kind) {
  case OpPlus: ExpressionStack.PushFloat(A + B); break;
  case OpMinus: ExpressionStack.PushFloat(A - B); break;
  case OpMultiply: ExpressionStack.PushFloat(A * B); break;
  case OpDivide: ExpressionStack.PushFloat(A / B); break;
  default: ExpressionStack.PushFloat(0); break;
  }
}

QUOR_REGISTER_CLASS(TExpOpBinary, 48);

} // namespace quor
