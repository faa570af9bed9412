// Emitting expression code.
#include "expr/code_builder.h"

#include "core/component_manager.h"
#include "expr/exp_constant.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"
#include "platform/fatal_error.h"

namespace quor {

// Looks the property up by name but leaves Index unchecked: a reference that names no cell is
// translated to BadReference, fatal only when that code runs.
TPropertyRef PropertyRefByName(TQuorComponent& Component, const char* PropertyName, std::int32_t Index) {
  const TQuorProperty* Property = Component.GetProperties().FindByName(PropertyName);
  if (!Property) ShowFatalError(Component.GetInfo().ClassName + " has no property " + PropertyName);
  return TPropertyRef{&Component, Property, Index};
}

TCodeBuilder& TCodeBuilder::Constant(float Value) {
  CreateComponent<TExpConstant>(&Code)->Constant = Value;
  return *this;
}

// A Kind other than the four arithmetic ones and OpAssign is translated to OtherBinary, which pops
// both operands and pushes 0.
TCodeBuilder& TCodeBuilder::Op(std::uint8_t Kind) {
  CreateComponent<TExpOpBinary>(&Code)->Kind = Kind;
  return *this;
}

TCodeBuilder& TCodeBuilder::Value(const TPropertyRef& Source) {
  CreateComponent<TExpPropValue>(&Code)->SetSource(Source);
  return *this;
}

TCodeBuilder& TCodeBuilder::Ptr(const TPropertyRef& Target) {
  CreateComponent<TExpPropPtr>(&Code)->SetTarget(Target);
  return *this;
}

TCodeBuilder& TCodeBuilder::Jump(std::uint8_t Kind, std::int32_t Destination) {
  TExpJump* Instruction = CreateComponent<TExpJump>(&Code);
  Instruction->Kind = Kind;
  Instruction->Destination = Destination;
  return *this;
}

TCodeBuilder& TCodeBuilder::Call(std::uint8_t Kind) {
  CreateComponent<TExpFuncCall>(&Code)->Kind = Kind;
  return *this;
}

// The target is emitted first because the assignment expects it below the value on the stack.
// Store(T, 2) emits Ptr, Constant 2 and OpAssign, which translation fuses into one StoreConstant
// when T resolves.
TCodeBuilder& TCodeBuilder::Store(const TPropertyRef& Target, float Value) {
  return Ptr(Target).Constant(Value).Op(OpAssign);
}

} // namespace quor
