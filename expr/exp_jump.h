// TExpJump: the instruction that moves the program counter, always, on a comparison, or with a result.
#pragma once

#include "expr/exp_base.h"

#include <cstdint>

namespace quor {

// The comparisons pop b (the top) and then a. Kinds 1, 3 and 6 jump when a NaN is involved; 2, 4 and 5 do not.
enum TJumpKind : std::uint8_t {
  JumpAlways = 0,        // pops nothing
  JumpLess = 1,          // not (a >= b)
  JumpGreater = 2,       // a > b
  JumpLessEqual = 3,     // not (a > b)
  JumpGreaterEqual = 4,  // a >= b
  JumpNotEqual = 5,      // a < b or a > b
  JumpEqual = 6,         // not (a < b or a > b)
  JumpReturn = 7,        // pops the result into ResultRegister, then jumps
};  // kinds above 7 pop two operands and jump

// A taken jump continues at (own index) + Destination + 1, so 0 goes on with the next instruction.
// Landing before the first instruction is "QuorArrayList bad index"; landing at or past the end stops
// the run. Kind and Destination are read at every execution: code may store into them.
class TExpJump : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  std::uint8_t Kind = JumpAlways;
  std::int32_t Destination = 0;
};

} // namespace quor
