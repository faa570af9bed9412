// TCodeInstruction: one instruction of expression code, independent of the components that store it.
#pragma once

#include "core/property_types.h"

#include <cstdint>
#include <vector>

namespace quor::tools {

enum class TCodeOp : std::uint8_t { Constant, PropValue, PropPtr, Binary, Jump, Call };

// Kinds of the binary operations, jumps and functions as the machine numbers them.
enum TBinaryKind : std::uint8_t { BinaryPlus, BinaryMinus, BinaryMultiply, BinaryDivide, BinaryAssign };
enum TJumpKind : std::uint8_t {
  JumpAlways,
  JumpLess,          // not (a >= b)
  JumpGreater,       // a > b
  JumpLessEqual,     // not (a > b)
  JumpGreaterEqual,  // a >= b
  JumpNotEqual,      // a < b or a > b
  JumpEqual,         // not (a < b or a > b)
  JumpReturn,
};

struct TCodeInstruction {
  TCodeOp Op = TCodeOp::Constant;
  std::uint8_t Kind = 0;        // Binary, Jump, Call
  float Constant = 0;           // Constant
  TPropertyRef Ref;             // PropValue, PropPtr
  std::int32_t Destination = 0; // Jump: the next instruction is this one's index + Destination + 1

  // Constants compare by their bits, so -0 and NaN payloads count.
  bool operator==(const TCodeInstruction& Other) const;
};

using TCode = std::vector<TCodeInstruction>;

} // namespace quor::tools
