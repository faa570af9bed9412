// TExpOpBinary: the instruction that combines the two top stack cells, or stores the top one.
#pragma once

#include "expr/exp_base.h"

#include <cstdint>

namespace quor {

// b is the top cell, a the one below it (pushed first).
enum TBinaryOpKind : std::uint8_t {
  OpPlus = 0,      // a + b
  OpMinus = 1,     // a - b
  OpMultiply = 2,  // a x b
  OpDivide = 3,    // a / b, infinities and NaNs unchecked
  OpAssign = 4,    // stores b into the cell that a names (see TExpPropPtr); pushes nothing
};  // other kinds pop both operands and push 0

class TExpOpBinary : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  std::uint8_t Kind = OpPlus;
};

} // namespace quor
