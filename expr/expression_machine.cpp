// The module state of the expression machine and its run loop.
#include "expr/expression_machine.h"

#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "platform/fatal_error.h"

namespace quor {

constinit TExpressionStack ExpressionStack;
constinit std::int32_t ProgramCounter = 0;
constinit float ResultRegister = 0;

namespace {
[[noreturn]] void FailNotCode(const TQuorComponent& Component) {
  ShowFatalError("Expression code holds a " + Component.GetInfo().ClassName + ", which is not an instruction");
}
} // namespace

void RunCode(const TQuorComponentList& CodeList) {
  const std::int32_t Count = CodeList.GetCount();
  TQuorComponent* const* const Code = CodeList.begin();
  // Jumps keep the counter at or above -1 (see TExpJump), so the index below is never negative.
  for (ProgramCounter = 0; ProgramCounter < Count; ++ProgramCounter) {
    TQuorComponent* const Item = Code[ProgramCounter];
    TExpBase* const Instruction = Item->AsCode();
    if (!Instruction) FailNotCode(*Item);
    Instruction->Execute();
  }
}

} // namespace quor
