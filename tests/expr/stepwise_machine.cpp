// The stepwise machine: each instruction's effect, read from its component when it runs.
#include "tests/expr/stepwise_machine.h"

#include "core/component_manager.h"
#include "expr/exp_constant.h"
#include "expr/exp_func_call.h"
#include "expr/exp_jump.h"
#include "expr/exp_op_binary.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"
#include "expr/function_table.h"
#include "platform/fatal_error.h"

#include <algorithm>
#include <bit>

namespace quor::test {
namespace {

// Interprets an instruction list directly from its components. Run steps the program counter and
// Execute picks the effect by the instruction's class, passing operands through Stack, whose cells
// hold either a number or a store target. This helper turns a property reference into such a
// target and ends in a fatal error when the reference does not resolve.
TStoreTarget Resolve(const TPropertyRef& Ref, const char* Access) {
  const TResolvedCell Resolved = ResolveCell(Ref, Access);
  if (!Resolved.Error.empty()) ShowFatalError(Resolved.Error);
  return Resolved.Cell;
}

// The negated forms decide what NaN does: with A = NaN and B = 3, less, less-equal and equal hold,
// while greater, greater-equal and not-equal do not. Kinds outside the list jump.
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

// A list that ends after exactly MaxSteps instructions still counts as finished, because the end
// is tested before the budget. Stack is not cleared here, so operands left over stay for the next
// run.
bool TStepwiseMachine::Run(const TQuorComponentList& Code, std::int64_t MaxSteps) {
  const std::int32_t Count = Code.GetCount();
  for (ProgramCounter = 0; ProgramCounter < Count; ++ProgramCounter) {
    if (MaxSteps-- == 0) return false;
    Execute(*Code.Get(ProgramCounter));
  }
  return true;
}

// The cell is removed before its kind is checked, so a refused address is gone from the stack too.
float TStepwiseMachine::PopNumber() {
  if (Stack.empty()) FailBadIndex();
  const TCell Cell = Stack.back();
  Stack.pop_back();
  if (Cell.HoldsTarget) ShowFatalError("Expression code used a property address as a number");
  return Cell.Value;
}

TStoreTarget TStepwiseMachine::PopTarget() {
  if (Stack.empty()) FailBadIndex();
  const TCell Cell = Stack.back();
  Stack.pop_back();
  if (!Cell.HoldsTarget) ShowFatalError("Expression code stored through a number instead of a property address");
  return Cell.Target;
}

void TStepwiseMachine::Execute(TQuorComponent& Instruction) {
  if (const auto* Constant = dynamic_cast<const TExpConstant*>(&Instruction)) {
    Push(Constant->Constant);
  } else if (const auto* Value = dynamic_cast<const TExpPropValue*>(&Instruction)) {
    const TStoreTarget Cell = Resolve(Value->GetSource(), "reads");
    Push(std::bit_cast<float>(ReadCellBits(Cell.Address, Cell.Width)));
  } else if (const auto* Ptr = dynamic_cast<const TExpPropPtr*>(&Instruction)) {
    Stack.push_back({true, 0, Resolve(Ptr->GetTarget(), "stores")});
  } else if (const auto* Binary = dynamic_cast<const TExpOpBinary*>(&Instruction)) {
    // The operand pushed last comes off first: for 6 - 2, B is 2 and A is 6. An assignment finds
    // its target beneath the value and pushes nothing back.
    const float B = PopNumber();
    if (Binary->Kind == OpAssign) {
      const TStoreTarget Target = PopTarget();
      StoreCellBits(Target.Address, Target.Width, std::bit_cast<std::uint32_t>(B));
      return;
    }
    const float A = PopNumber();
    switch (Binary->Kind) {
    case OpPlus: Push(A + B); break;
    case OpMinus: Push(A - B); break;
    case OpMultiply: Push(A * B); break;
    case OpDivide: Push(A / B); break;
    default: Push(0); break;
    }
  } else if (const auto* Jump = dynamic_cast<const TExpJump*>(&Instruction)) {
    // A return only sets Result; its Destination is then followed like that of any other jump.
    if (Jump->Kind == JumpReturn) {
      Result = PopNumber();
    } else if (Jump->Kind != JumpAlways) {
      const float B = PopNumber();
      const float A = PopNumber();
      if (!Holds(Jump->Kind, A, B)) return;
    }
    // The sum is made in 64 bits so that it can't overflow. One is taken off again because Run's
    // loop adds it: from 1 with Destination -2, Next is 0 and the counter is set to -1. A far jump
    // forward is capped and ends the loop.
    const std::int64_t Next = std::int64_t{ProgramCounter} + Jump->Destination + 1;
    if (Next < 0) FailBadIndex();
    ProgramCounter = static_cast<std::int32_t>(std::min<std::int64_t>(Next, INT32_MAX) - 1);
  } else if (const auto* Call = dynamic_cast<const TExpFuncCall*>(&Instruction)) {
    const TFunctionEntry Function = FunctionOfKind(Call->Kind);
    float Arguments[MaxArity];
    // Filled from the back, since the last argument is on top.
    for (std::uint8_t I = Function.Arity; I > 0; --I) Arguments[I - 1] = PopNumber();
    Push(Function.Compute(Arguments));
  } else {
    ShowFatalError("Expression code holds a " + Instruction.GetInfo().ClassName + ", which is not an instruction");
  }
}

} // namespace quor::test
