// Conversion between instructions and code components.
#include "tools/language/code_components.h"

#include "expr/code_builder.h"
#include "expr/exp_constant.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"

namespace quor::tools {

// Converts expression code to components and back. Appending takes two passes, first building a
// component for each instruction and then pointing values and pointers at constants of the same
// code. Reading recognises each component by its type and finds those cells again through
// CellIndex. Cell indexes count from the start of the code when appending, but from the start of
// the list when reading.
void AppendCodeComponents(const TCode& Code, TQuorComponentList& List) {
  const std::int32_t First = List.GetCount();
  TCodeBuilder Builder(List);
  for (const TCodeInstruction& I : Code) {
    switch (I.Op) {
    case TCodeOp::Constant: Builder.Constant(I.Constant); break;
    case TCodeOp::PropValue: Builder.Value(I.Ref); break;
    case TCodeOp::PropPtr: Builder.Ptr(I.Ref); break;
    case TCodeOp::Binary: Builder.Op(I.Kind); break;
    case TCodeOp::Jump: Builder.Jump(I.Kind, I.Destination); break;
    case TCodeOp::Call: Builder.Call(I.Kind); break;
    }
  }
  // Cells of the code itself exist once every instruction does.
  for (std::size_t Index = 0; Index < Code.size(); ++Index) {
    const TCodeInstruction& I = Code[Index];
    if (I.Cell < 0) continue;
    // First shifts indexes past what the list already held: with 3 components there before, cell 0
    // is component 3. This relies on each instruction having added exactly one component.
    const TPropertyRef Cell = PropertyRefByName(*List.Get(First + I.Cell), "Constant");
    TQuorComponent* Instruction = List.Get(First + static_cast<std::int32_t>(Index));
    if (auto* Value = dynamic_cast<TExpPropValue*>(Instruction)) Value->SetSource(Cell);
    if (auto* Ptr = dynamic_cast<TExpPropPtr*>(Instruction)) Ptr->SetTarget(Cell);
  }
}

namespace {
// The index of the constant in List that Ref names, or -1.
std::int32_t CellIndex(const TQuorComponentList& List, const TPropertyRef& Ref) {
  // The cast also yields null for a reference without a component, so the next line can use
  // Component.
  if (!dynamic_cast<const TExpConstant*>(Ref.Component) || Ref.Index != 0) return -1;
  if (Ref.Property != Ref.Component->GetProperties().FindByName("Constant")) return -1;
  return List.IndexOf(Ref.Component);
}
} // namespace

std::optional<TCode> ReadCodeComponents(const TQuorComponentList& List) {
  TCode Code;
  for (const TQuorComponent* Component : List) {
    TCodeInstruction I;
    if (const auto* Constant = dynamic_cast<const TExpConstant*>(Component)) {
      I = {.Op = TCodeOp::Constant, .Constant = Constant->Constant};
    } else if (const auto* Value = dynamic_cast<const TExpPropValue*>(Component)) {
      // Ref is kept beside the cell index, so the instruction still tells which component it was
      // read from.
      I = {.Op = TCodeOp::PropValue, .Ref = Value->GetSource(), .Cell = CellIndex(List, Value->GetSource())};
    } else if (const auto* Ptr = dynamic_cast<const TExpPropPtr*>(Component)) {
      I = {.Op = TCodeOp::PropPtr, .Ref = Ptr->GetTarget(), .Cell = CellIndex(List, Ptr->GetTarget())};
    } else if (const auto* Binary = dynamic_cast<const TExpOpBinary*>(Component)) {
      I = {.Op = TCodeOp::Binary, .Kind = Binary->Kind};
    } else if (const auto* Jump = dynamic_cast<const TExpJump*>(Component)) {
      I = {.Op = TCodeOp::Jump, .Kind = Jump->Kind, .Destination = Jump->Destination};
    } else if (const auto* Call = dynamic_cast<const TExpFuncCall*>(Component)) {
      I = {.Op = TCodeOp::Call, .Kind = Call->Kind};
    } else {
      // One foreign component gives up the whole list, and the instructions read so far are
      // dropped.
      return std::nullopt;
    }
    Code.push_back(I);
  }
  return Code;
}

} // namespace quor::tools
