// The module state of the expression machine and its run loop over a list's translation.
#include "expr/expression_machine.h"

#include "core/component_manager.h"
#include "core/frame_time_limit.h"
#include "expr/code_translation.h"
#include "expr/exp_op_binary.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"
#include "expr/function_table.h"
#include "expr/function_values.h"
#include "expr/operation_arithmetic.h"
#include "platform/fatal_error.h"

#include <bit>

namespace quor {

constinit TExpressionStack ExpressionStack;
constinit float ResultRegister = 0;

namespace {

using TCell = TExpressionStack::TCell;
using TTag = TExpressionStack::TTag;

[[noreturn]] void FailAddressUsedAsNumber() { ShowFatalError("Expression code used a property address as a number"); }
[[noreturn]] void FailNumberUsedAsAddress() {
  ShowFatalError("Expression code stored through a number instead of a property address");
}
[[noreturn]] void FailNotCode(const TQuorComponent& Component) {
  ShowFatalError("Expression code holds a " + Component.GetInfo().ClassName + ", which is not an instruction");
}
[[noreturn]] void FailReference(const TQuorComponent& Instruction) {
  if (const auto* Value = dynamic_cast<const TExpPropValue*>(&Instruction))
    ShowFatalError(ResolveCell(Value->GetSource(), "reads").Error);
  ShowFatalError(ResolveCell(static_cast<const TExpPropPtr&>(Instruction).GetTarget(), "stores").Error);
}

// The shared stack seen from the run loop: the top cell is held in registers (Top), the cells below it
// in memory up to Below, the slot of the top cell. An empty stack has the Bottom cell on top, so every
// pop checks the tag alone. The stack's count is brought up to date when the run ends (after a fatal
// error it is stale; the machine never continues after one). Every step is forced inline: one left out
// of line takes the window's address, and the registers become memory for the whole loop.
#define QUOR_STACK_STEP [[gnu::always_inline]] inline
class TStackWindow {
public:
  TStackWindow() {
    if (ExpressionStack.GetCapacity() == 0) ExpressionStack.Grow();
    Below = ExpressionStack.GetCells() + ExpressionStack.GetCount() - 1;
    Top = *Below;
    Limit = ExpressionStack.GetCells() + ExpressionStack.GetCapacity() - 1;
  }
  void Close() {
    *Below = Top;
    ExpressionStack.SetCount(static_cast<std::int32_t>(Below - ExpressionStack.GetCells() + 1));
  }

  QUOR_STACK_STEP void PushNumber(float Value) {
    Spill();
    Top.Value = Value;
    Top.Tag = TTag::Number;
  }
  QUOR_STACK_STEP void PushTarget(void* Address, TCellWidth Width) {
    Spill();
    Top.Address = Address;
    Top.Tag = TExpressionStack::TargetTag(Width);
  }
  QUOR_STACK_STEP float PopNumber() {
    const float Value = TopNumber();
    TakeTopFromBelow();
    return Value;
  }
  QUOR_STACK_STEP TStoreTarget PopTarget() {
    if (Top.Tag < TTag::TargetWord) [[unlikely]]
      FailNotTarget(Top.Tag);
    const TStoreTarget Target{Top.Address, TExpressionStack::TargetWidth(Top.Tag)};
    TakeTopFromBelow();
    return Target;
  }
  QUOR_STACK_STEP float TopNumber() const {
    if (Top.Tag != TTag::Number) [[unlikely]]
      FailNotNumber(Top.Tag);
    return Top.Value;
  }
  // Replaces the top number (after TopNumber has checked that it is one).
  QUOR_STACK_STEP void SetTop(float Value) { Top.Value = Value; }
  // The top number replaced by Combine (the number below it, the top): both operands stay in registers
  // or come from the cell below.
  template <typename Operation>
  QUOR_STACK_STEP void CombineTopTwo(Operation Combine) {
    const float B = TopNumber();
    const TCell& A = *(Below - 1);
    if (A.Tag != TTag::Number) [[unlikely]]
      FailNotNumber(A.Tag);
    Top.Value = Combine(A.Value, B);
    --Below;
  }
  // The top number a replaced by Combine (a, B).
  template <typename Operation>
  QUOR_STACK_STEP void CombineTopWith(float B, Operation Combine) {
    Top.Value = Combine(TopNumber(), B);
  }

private:
  // Field by field, as Spill stored them: one wide load of the cell could not take its data from
  // those narrower stores and would wait for them to reach the cache.
  QUOR_STACK_STEP void TakeTopFromBelow() {
    --Below;
    Top.Address = Below->Address;
    Top.Value = Below->Value;
    Top.Tag = Below->Tag;
  }
  QUOR_STACK_STEP void Spill() {
    if (Below == Limit) [[unlikely]] {
      const std::ptrdiff_t Depth = Below - ExpressionStack.GetCells();
      GrowStack(static_cast<std::int32_t>(Depth + 1));
      Below = ExpressionStack.GetCells() + Depth;
      Limit = ExpressionStack.GetCells() + ExpressionStack.GetCapacity() - 1;
    }
    *Below++ = Top;
  }
  [[gnu::noinline]] static void GrowStack(std::int32_t Count) {
    ExpressionStack.SetCount(Count);
    ExpressionStack.Grow();
  }
  [[noreturn]] static void FailNotNumber(TTag Tag) {
    if (Tag == TTag::Bottom) FailBadIndex();
    FailAddressUsedAsNumber();
  }
  [[noreturn]] static void FailNotTarget(TTag Tag) {
    if (Tag == TTag::Bottom) FailBadIndex();
    FailNumberUsedAsAddress();
  }

  TCell* Below;
  TCell* Limit;
  TCell Top;
};

// Pops b, then a.
template <typename Condition>
QUOR_STACK_STEP bool PopAndCompare(TStackWindow& Stack, Condition Holds) {
  const float B = Stack.PopNumber();
  return Holds(Stack.PopNumber(), B);
}

// The arguments are popped last first, so Arguments holds them in the order they were pushed.
template <int Arity>
QUOR_STACK_STEP void CallFunction(TStackWindow& Stack, const TOperation& Op) {
  float Arguments[Arity > 0 ? Arity : 1];
  for (int I = Arity - 1; I >= 0; --I) Arguments[I] = Stack.PopNumber();
  Stack.PushNumber(Op.Compute(Arguments));
}

using operation::Difference;
using operation::Product;
using operation::Quotient;
using operation::Sum;
constexpr auto RaisedTo = [](float A, float B) { return Power(A, B); };
// The conditions of the comparison jumps, written so that a NaN makes kinds 1, 3 and 6 jump and 2, 4
// and 5 not.
constexpr auto Less = [](float A, float B) { return !(A >= B); };
constexpr auto Greater = [](float A, float B) { return A > B; };
constexpr auto LessEqual = [](float A, float B) { return !(A > B); };
constexpr auto GreaterEqual = [](float A, float B) { return A >= B; };
constexpr auto NotEqual = [](float A, float B) { return A < B || A > B; };
constexpr auto Equal = [](float A, float B) { return !(A < B || A > B); };

float ReadWord(const void* Cell) { return std::bit_cast<float>(ReadCellBits(Cell, TCellWidth::Word)); }

// Written directly, without Change: content does not produce itself again because code stored.
void StoreInto(const TStoreTarget& Target, float Value) {
  StoreCellBits(Target.Address, Target.Width, std::bit_cast<std::uint32_t>(Value));
}

// The call followed by OpAssign: the result is stored into the target below the arguments.
template <int Arity>
QUOR_STACK_STEP void CallAndStore(TStackWindow& Stack, const TOperation& Op) {
  float Arguments[Arity];
  for (int I = Arity - 1; I >= 0; --I) Arguments[I] = Stack.PopNumber();
  const float Result = Op.Compute(Arguments);
  StoreInto(Stack.PopTarget(), Result);
}

#undef QUOR_STACK_STEP

// Direct threading: every operation ends by jumping straight to the next one's code, so each has a
// dispatch of its own for the branch predictor.
void Run(TOperation* const Operations, const std::int32_t Count) {
  // An operation's code is its label's index; End's label closes the run.
#define QUOR_OP_CODE_LABEL(Name) &&Name,
  static constexpr void* Labels[] = {QUOR_OP_CODES(QUOR_OP_CODE_LABEL)};
#undef QUOR_OP_CODE_LABEL
  TStackWindow Stack;
  TOperation* Op = Operations;

// An operation whose instruction's Kind was rewritten (by code, while it runs) is translated again.
#define QUOR_CHECK_KIND()                           \
  if (*Op->LiveKind != Op->Kind) [[unlikely]]       \
    goto Retranslate
#define QUOR_DISPATCH() goto *Labels[static_cast<int>(Op->Code)]
#define QUOR_NEXT()                                 \
  ++Op;                                             \
  QUOR_DISPATCH()
#define QUOR_CALL(Arity)                            \
  QUOR_CHECK_KIND();                                \
  CallFunction<Arity>(Stack, *Op);                  \
  QUOR_NEXT()
// A function computed in place on the top number.
#define QUOR_IN_PLACE(Function)                     \
  QUOR_CHECK_KIND();                                \
  Stack.SetTop(Function(Stack.TopNumber()));        \
  QUOR_NEXT()
// An operation that ends with OpAssign: Second is the OpAssign's Kind; when that was rewritten, the
// first instruction is translated again, alone.
#define QUOR_CHECK_ASSIGN()                         \
  QUOR_CHECK_KIND();                                \
  if (*static_cast<const std::uint8_t*>(Op->Second) != OpAssign) [[unlikely]] \
    goto Retranslate
#define QUOR_CALL_ASSIGN(Arity)                     \
  QUOR_CHECK_ASSIGN();                              \
  CallAndStore<Arity>(Stack, *Op);                  \
  QUOR_SKIP_SECOND()
// The result of an arithmetic operation, left on top by the operation's own step, stored into the
// target below it. The arithmetic is the one its unfused operation does, with the operands in the
// same places, so that of two NaNs the same one comes through.
#define QUOR_STORE_TOP()                            \
  {                                                 \
    const float Value = Stack.PopNumber();          \
    StoreInto(Stack.PopTarget(), Value);            \
  }
#define QUOR_COMBINE_ASSIGN(Combine)                \
  QUOR_CHECK_ASSIGN();                              \
  Stack.CombineTopTwo(Combine);                     \
  QUOR_STORE_TOP();                                 \
  QUOR_SKIP_SECOND()
// A fused pair (Operand as b) whose result is stored into the target below the top number.
#define QUOR_FUSED_ASSIGN(Operand, Combine)         \
  QUOR_CHECK_ASSIGN();                              \
  Stack.CombineTopWith(Operand, Combine);           \
  QUOR_STORE_TOP();                                 \
  Op += 3;                                          \
  QUOR_DISPATCH()
// A cell read and a fused cell pair: both operands from their cells.
#define QUOR_READ_READ(Combine)                     \
  QUOR_CHECK_KIND();                                \
  Stack.PushNumber(Combine(ReadWord(Op->Cell), ReadWord(Op->Second))); \
  Op += 3;                                          \
  QUOR_DISPATCH()
#define QUOR_COMPARE(Condition)                     \
  QUOR_CHECK_KIND();                                \
  if (PopAndCompare(Stack, Condition)) goto Jump;   \
  QUOR_NEXT()
// A fused pair: the second instruction's operation, given the first one's value as b.
#define QUOR_FUSED(Operand, Combine)                \
  QUOR_CHECK_KIND();                                \
  Stack.CombineTopWith(Operand, Combine);           \
  QUOR_SKIP_SECOND()
#define QUOR_SKIP_SECOND()                          \
  Op += 2;                                          \
  QUOR_DISPATCH()
// A cell read, a constant and an arithmetic operation or a comparison jump (the third instruction).
#define QUOR_READ_CONSTANT(Combine)                 \
  QUOR_CHECK_KIND();                                \
  Stack.PushNumber(Combine(ReadWord(Op->Cell), *static_cast<const float*>(Op->Second))); \
  Op += 3;                                          \
  QUOR_DISPATCH()
#define QUOR_COMPARE_READ_CONSTANT(Condition)       \
  QUOR_CHECK_KIND();                                \
  if (Condition(ReadWord(Op->Cell), *static_cast<const float*>(Op->Second))) { \
    Op += 2;                                        \
    goto Jump;                                      \
  }                                                 \
  Op += 3;                                          \
  QUOR_DISPATCH()
// A constant and a comparison jump: the jump is the second instruction.
#define QUOR_COMPARE_CONSTANT(Condition)            \
  QUOR_CHECK_KIND();                                \
  if (Condition(Stack.PopNumber(), *Op->Constant)) {  \
    ++Op;                                           \
    goto Jump;                                      \
  }                                                 \
  QUOR_SKIP_SECOND()

  QUOR_DISPATCH();
Constant:
  Stack.PushNumber(*Op->Constant);
  QUOR_NEXT();
Read:
  Stack.PushNumber(std::bit_cast<float>(ReadCellBits(Op->Cell, Op->Width)));
  QUOR_NEXT();
Target:
  Stack.PushTarget(Op->Cell, Op->Width);
  QUOR_NEXT();
Plus:
  QUOR_CHECK_KIND();
  Stack.CombineTopTwo(Sum);
  QUOR_NEXT();
Minus:
  QUOR_CHECK_KIND();
  Stack.CombineTopTwo(Difference);
  QUOR_NEXT();
Multiply:
  QUOR_CHECK_KIND();
  Stack.CombineTopTwo(Product);
  QUOR_NEXT();
Divide:
  QUOR_CHECK_KIND();
  Stack.CombineTopTwo(Quotient);
  QUOR_NEXT();
OtherBinary:
  QUOR_CHECK_KIND();
  Stack.CombineTopTwo([](float, float) { return 0.0f; });
  QUOR_NEXT();
Assign: {
  QUOR_CHECK_KIND();
  const float B = Stack.PopNumber();
  StoreInto(Stack.PopTarget(), B);
  QUOR_NEXT();
}
Call0:
  QUOR_CALL(0);
Call1:
  QUOR_IN_PLACE([&Op](float Argument) { return Op->Compute(&Argument); });
Sine:
  QUOR_IN_PLACE(SineOf);
Cosine:
  QUOR_IN_PLACE(CosineOf);
SquareRoot:
  QUOR_IN_PLACE(SquareRootOf);
Absolute:
  QUOR_IN_PLACE(AbsoluteOf);
Fraction:
  QUOR_IN_PLACE(FractionOf);
Power:
  QUOR_CHECK_KIND();
  Stack.CombineTopTwo(RaisedTo);
  QUOR_NEXT();
Call2:
  QUOR_CALL(2);
Call3:
  QUOR_CALL(3);
JumpAlways:
  QUOR_CHECK_KIND();
  goto Jump;
JumpLess:
  QUOR_COMPARE(Less);
JumpGreater:
  QUOR_COMPARE(Greater);
JumpLessEqual:
  QUOR_COMPARE(LessEqual);
JumpGreaterEqual:
  QUOR_COMPARE(GreaterEqual);
JumpNotEqual:
  QUOR_COMPARE(NotEqual);
JumpEqual:
  QUOR_COMPARE(Equal);
JumpOther:
  QUOR_CHECK_KIND();
  PopAndCompare(Stack, [](float, float) { return true; });
  goto Jump;
JumpReturn:
  QUOR_CHECK_KIND();
  ResultRegister = Stack.PopNumber();
  goto Jump;
PlusConstant:
  QUOR_FUSED(*Op->Constant, Sum);
MinusConstant:
  QUOR_FUSED(*Op->Constant, Difference);
MultiplyConstant:
  QUOR_FUSED(*Op->Constant, Product);
DivideConstant:
  QUOR_FUSED(*Op->Constant, Quotient);
PlusRead:
  QUOR_FUSED(ReadWord(Op->Cell), Sum);
MinusRead:
  QUOR_FUSED(ReadWord(Op->Cell), Difference);
MultiplyRead:
  QUOR_FUSED(ReadWord(Op->Cell), Product);
DivideRead:
  QUOR_FUSED(ReadWord(Op->Cell), Quotient);
AssignConstant:
  QUOR_CHECK_KIND();
  StoreInto(Stack.PopTarget(), *Op->Constant);
  QUOR_SKIP_SECOND();
AssignRead:
  QUOR_CHECK_KIND();
  StoreInto(Stack.PopTarget(), ReadWord(Op->Cell));
  QUOR_SKIP_SECOND();
LessConstant:
  QUOR_COMPARE_CONSTANT(Less);
GreaterConstant:
  QUOR_COMPARE_CONSTANT(Greater);
LessEqualConstant:
  QUOR_COMPARE_CONSTANT(LessEqual);
GreaterEqualConstant:
  QUOR_COMPARE_CONSTANT(GreaterEqual);
NotEqualConstant:
  QUOR_COMPARE_CONSTANT(NotEqual);
EqualConstant:
  QUOR_COMPARE_CONSTANT(Equal);
PlusReadConstant:
  QUOR_READ_CONSTANT(Sum);
MinusReadConstant:
  QUOR_READ_CONSTANT(Difference);
MultiplyReadConstant:
  QUOR_READ_CONSTANT(Product);
DivideReadConstant:
  QUOR_READ_CONSTANT(Quotient);
LessReadConstant:
  QUOR_COMPARE_READ_CONSTANT(Less);
GreaterReadConstant:
  QUOR_COMPARE_READ_CONSTANT(Greater);
LessEqualReadConstant:
  QUOR_COMPARE_READ_CONSTANT(LessEqual);
GreaterEqualReadConstant:
  QUOR_COMPARE_READ_CONSTANT(GreaterEqual);
NotEqualReadConstant:
  QUOR_COMPARE_READ_CONSTANT(NotEqual);
EqualReadConstant:
  QUOR_COMPARE_READ_CONSTANT(Equal);
StoreConstant:
  QUOR_CHECK_KIND();
  StoreCellBits(Op->Cell, Op->Width, std::bit_cast<std::uint32_t>(*static_cast<const float*>(Op->Second)));
  Op += 3;
  QUOR_DISPATCH();
StoreRead:
  QUOR_CHECK_KIND();
  StoreCellBits(Op->Cell, Op->Width, ReadCellBits(Op->Second, TCellWidth::Word));
  Op += 3;
  QUOR_DISPATCH();
Call1Assign:
  QUOR_CALL_ASSIGN(1);
Call2Assign:
  QUOR_CALL_ASSIGN(2);
Call3Assign:
  QUOR_CALL_ASSIGN(3);
PowerConstant:
  QUOR_FUSED(*Op->Constant, RaisedTo);
ClampConstants:
  QUOR_CHECK_KIND();
  Stack.SetTop(Clamp(Stack.TopNumber(), *Op->Constant, *static_cast<const float*>(Op->Second)));
  Op += 3;
  QUOR_DISPATCH();
PlusReadRead:
  QUOR_READ_READ(Sum);
MinusReadRead:
  QUOR_READ_READ(Difference);
MultiplyReadRead:
  QUOR_READ_READ(Product);
DivideReadRead:
  QUOR_READ_READ(Quotient);
PlusAssign:
  QUOR_COMBINE_ASSIGN(Sum);
MinusAssign:
  QUOR_COMBINE_ASSIGN(Difference);
MultiplyAssign:
  QUOR_COMBINE_ASSIGN(Product);
DivideAssign:
  QUOR_COMBINE_ASSIGN(Quotient);
PlusConstantAssign:
  QUOR_FUSED_ASSIGN(*Op->Constant, Sum);
MinusConstantAssign:
  QUOR_FUSED_ASSIGN(*Op->Constant, Difference);
MultiplyConstantAssign:
  QUOR_FUSED_ASSIGN(*Op->Constant, Product);
DivideConstantAssign:
  QUOR_FUSED_ASSIGN(*Op->Constant, Quotient);
PlusReadAssign:
  QUOR_FUSED_ASSIGN(ReadWord(Op->Cell), Sum);
MinusReadAssign:
  QUOR_FUSED_ASSIGN(ReadWord(Op->Cell), Difference);
MultiplyReadAssign:
  QUOR_FUSED_ASSIGN(ReadWord(Op->Cell), Product);
DivideReadAssign:
  QUOR_FUSED_ASSIGN(ReadWord(Op->Cell), Quotient);
BadReference:
  FailReference(*Op->Instruction);
NotCode:
  FailNotCode(*Op->Instruction);
Retranslate:
  *Op = TranslateInstruction(*Op->Instruction);
  QUOR_DISPATCH();
Jump: {
  // A taken jump continues after (its index + Destination); at or past the end the run is over.
  const std::int64_t Next = (Op - Operations) + std::int64_t{*Op->Destination} + 1;
  if (Next < 0) FailBadIndex();
  if (Next <= Op - Operations) CountLoopStep();
  if (Next >= Count) goto End;
  Op = Operations + Next;
  goto *Labels[static_cast<int>(Op->Code)];
}
End:
  Stack.Close();
#undef QUOR_CHECK_KIND
#undef QUOR_NEXT
#undef QUOR_COMPARE
#undef QUOR_CALL
#undef QUOR_CALL_ASSIGN
#undef QUOR_IN_PLACE
#undef QUOR_CHECK_ASSIGN
#undef QUOR_COMBINE_ASSIGN
#undef QUOR_STORE_TOP
#undef QUOR_FUSED_ASSIGN
#undef QUOR_READ_READ
#undef QUOR_FUSED
#undef QUOR_SKIP_SECOND
#undef QUOR_COMPARE_CONSTANT
#undef QUOR_READ_CONSTANT
#undef QUOR_COMPARE_READ_CONSTANT
#undef QUOR_DISPATCH
}

} // namespace

void RunCode(const TQuorComponentList& CodeList) {
  const std::int32_t Count = CodeList.GetCount();
  if (Count == 0) return;
  Run(TranslationOf(CodeList).Operations.data(), Count);
}

} // namespace quor
