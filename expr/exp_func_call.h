// TExpFuncCall: the instruction that calls one function of the fixed math table.
#pragma once

#include "expr/exp_base.h"

#include <cstdint>

namespace quor {

// Arguments are pushed in order, so the last one is on top. Angles are radians.
enum TFunctionKind : std::uint8_t {
  FuncSin = 0,     // X; 0 when |X| >= 2^63
  FuncSqrt = 1,    // X; NaN below 0
  FuncCos = 2,     // X; 0 when |X| >= 2^63
  FuncAbs = 3,     // X
  FuncRnd = 4,     // no arguments: Random in [0, 1)
  FuncRandom = 5,  // Base, Spread: RandomSpread
  FuncAtan2 = 6,   // Y, X
  FuncNoise2 = 7,  // X, Y
  FuncNoise3 = 8,  // X, Y, Z
  FuncFrac = 9,    // X: X - trunc(X), keeping the sign of X
  FuncExp = 10,    // X
  FuncClamp = 11,  // X, Min, Max
  FuncTan = 12,    // X
  FuncPow = 13,    // Base, Exponent: Power
};

class TExpFuncCall : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  // Pops the arguments and pushes the result (expr/function_table.h); read at every execution.
  std::uint8_t Kind = FuncSin;
};

} // namespace quor
