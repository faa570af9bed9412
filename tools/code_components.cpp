// Conversion between instructions and code components.
#include "tools/code_components.h"

#include "expr/code_builder.h"
#include "expr/exp_constant.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"

namespace quor::tools {

// Translates expression code between a vector of instructions and the component list that stores
// it. Writing feeds each instruction to a builder over the list, while reading recovers the
// instruction from each component's dynamic type. Both go front to back, because jump destinations
// count from the jump's own position.
void AppendCodeComponents(const TCode& Code, TQuorComponentList& List) {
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
}

// Gives exactly one instruction per component, so relative jumps stay right: a jump at index 2
// with Destination 3 goes on at index 6. An empty list gives empty code, not nullopt.
std::optional<TCode> ReadCodeComponents(const TQuorComponentList& List) {
  TCode Code;
  for (const TQuorComponent* Component : List) {
    TCodeInstruction I;
    if (const auto* Constant = dynamic_cast<const TExpConstant*>(Component)) {
      I = {.Op = TCodeOp::Constant, .Constant = Constant->Constant};
    } else if (const auto* Value = dynamic_cast<const TExpPropValue*>(Component)) {
      I = {.Op = TCodeOp::PropValue, .Ref = Value->GetSource()};
    } else if (const auto* Ptr = dynamic_cast<const TExpPropPtr*>(Component)) {
      I = {.Op = TCodeOp::PropPtr, .Ref = Ptr->GetTarget()};
    } else if (const auto* Binary = dynamic_cast<const TExpOpBinary*>(Component)) {
      I = {.Op = TCodeOp::Binary, .Kind = Binary->Kind};
    } else if (const auto* Jump = dynamic_cast<const TExpJump*>(Component)) {
      I = {.Op = TCodeOp::Jump, .Kind = Jump->Kind, .Destination = Jump->Destination};
    } else if (const auto* Call = dynamic_cast<const TExpFuncCall*>(Component)) {
      I = {.Op = TCodeOp::Call, .Kind = Call->Kind};
    } else {
      // One foreign component rejects the whole list, since skipping it would shift the positions
      // jumps count from.
      return std::nullopt;
    }
    Code.push_back(I);
  }
  return Code;
}

} // namespace quor::tools
