// TCodeBuilder: writes expression code into a code list one instruction at a time, as a compiler emits it.
#pragma once

#include "core/quor_component_list.h"
#include "expr/exp_func_call.h"
#include "expr/exp_jump.h"
#include "expr/exp_op_binary.h"

namespace quor {

// The reference to cell Index of Component's property of that name; an unknown name is fatal.
TPropertyRef PropertyRefByName(TQuorComponent& Component, const char* PropertyName, std::int32_t Index = 0);

class TCodeBuilder {
public:
  explicit TCodeBuilder(TQuorComponentList& Code) : Code(Code) {}

  TCodeBuilder& Constant(float Value);
  TCodeBuilder& Op(std::uint8_t Kind);
  TCodeBuilder& Value(const TPropertyRef& Source);
  TCodeBuilder& Ptr(const TPropertyRef& Target);
  TCodeBuilder& Jump(std::uint8_t Kind, std::int32_t Destination = 0);
  TCodeBuilder& Call(std::uint8_t Kind);
  TCodeBuilder& Return() { return Jump(JumpReturn); }
  // Target := Value, as compiled code writes it.
  TCodeBuilder& Store(const TPropertyRef& Target, float Value);

private:
  TQuorComponentList& Code;
};

} // namespace quor
