// The values of the expression functions that the run loop computes in place, without the function
// table's call; the table's entries compute them through the same functions.
#pragma once

#include "math/quor_math.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace quor {

// Sine and cosine give 0 from 2^63 on, where the argument can no longer be reduced to a period.
inline bool BeyondPeriodicRange(float X) { return std::fabs(X) >= 0x1p63f; }

// The last argument and value of one function. A formula run over a bitmap often takes the sine or
// cosine of a term that changes only from row to row, and the same argument gives the same value:
// arguments are compared bit for bit (-0 is not 0, and a NaN's payload counts).
class TLastValue {
public:
  constexpr TLastValue(float Argument, float Value) : Argument(std::bit_cast<std::uint32_t>(Argument)), Value(Value) {}
  template <typename Function>
  float Of(float X, Function Compute) {
    const auto Bits = std::bit_cast<std::uint32_t>(X);
    if (Bits != Argument) {
      Argument = Bits;
      Value = Compute(X);
    }
    return Value;
  }

private:
  std::uint32_t Argument;
  float Value;
};

// One per thread that runs code.
inline thread_local constinit TLastValue LastSine{0, 0}, LastCosine{0, 1};

inline float SineOf(float X) {
  return LastSine.Of(X, [](float A) { return BeyondPeriodicRange(A) ? 0.0f : static_cast<float>(std::sin(double(A))); });
}
inline float CosineOf(float X) {
  return LastCosine.Of(X, [](float A) { return BeyondPeriodicRange(A) ? 0.0f : static_cast<float>(std::cos(double(A))); });
}
inline float SquareRootOf(float X) { return std::sqrt(X); }
inline float AbsoluteOf(float X) { return std::fabs(X); }
// Keeps the sign of X: -1.25 gives -0.25.
inline float FractionOf(float X) { return X - std::trunc(X); }

} // namespace quor
