// TCodeInstruction: one instruction of expression code, independent of the components that store it.
#pragma once

#include "core/property_types.h"
#include "expr/exp_func_call.h"
#include "expr/exp_jump.h"
#include "expr/exp_op_binary.h"

#include <cstdint>
#include <vector>

namespace quor::tools {

enum class TCodeOp : std::uint8_t { Constant, PropValue, PropPtr, Binary, Jump, Call };

struct TCodeInstruction {
  TCodeOp Op = TCodeOp::Constant;
  std::uint8_t Kind = 0;        // Binary, Jump, Call
  float Constant = 0;           // Constant
  TPropertyRef Ref;             // PropValue, PropPtr
  std::int32_t Destination = 0; // Jump: the next instruction is this one's index + Destination + 1
  // PropValue, PropPtr: when not negative, the cell is the Constant of the instruction at this index
  // of the same code (Ref is then not compared): code keeps values in its own constants.
  std::int32_t Cell = -1;

  // Constants compare by their bits, so -0 and NaN payloads count.
  bool operator==(const TCodeInstruction& Other) const;
};

using TCode = std::vector<TCodeInstruction>;

} // namespace quor::tools
