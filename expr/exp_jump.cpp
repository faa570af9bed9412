// Jumps: the comparisons with their NaN behaviour, the return, and the relative move.
#include "expr/exp_jump.h"

#include "core/component_manager.h"
#include "expr/expression_machine.h"

#include <algorithm>

namespace quor {
namespace {

bool Holds(std::uint8_t Kind, float A, float B) {
  switch (Kind) {
  case JumpLess: return !(A >= B);
  case JumpGreater: return A > B;
  case JumpLessEqual: return !(A > B);
  case JumpGreaterEqual: return A >= B;
  case JumpNotEqual: return A < B || A > B;
  case JumpEqual: return !(A < B || A > B);
  default: return true;
  }
}

} // namespace

void TExpJump::DeclareProperties(TQuorPropertyList& List) {
  TExpBase::DeclareProperties(List);
  List.AddProperty<&TExpJump::Kind>("Kind", PropByte);
  List.AddProperty<&TExpJump::Destination>("Destination", PropInteger);
}

void TExpJump::Execute() {
  if (Kind == JumpReturn) {
    ResultRegister = ExpressionStack.PopFloat();
  } else if (Kind != JumpAlways) {
    const float B = ExpressionStack.PopFloat();
    const float A = ExpressionStack.PopFloat();
    if (!Holds(Kind, A, B)) return;
  }
  // The run loop adds one after every instruction.
  const std::int64_t Next = std::int64_t{ProgramCounter} + Destination + 1;
  if (Next < 0) FailBadIndex();
  ProgramCounter = static_cast<std::int32_t>(std::min<std::int64_t>(Next, INT32_MAX) - 1);
}

QUOR_REGISTER_CLASS(TExpJump, 51);

} // namespace quor
