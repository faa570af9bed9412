// The values of the expression functions that the run loop computes in place, without the function
// table's call; the table's entries compute them through the same functions.
#pragma once

#include "math/quor_math.h"

#include <cmath>

namespace quor {

// Sine and cosine give 0 from 2^63 on, where the argument can no longer be reduced to a period.
inline bool BeyondPeriodicRange(float X) { return std::fabs(X) >= 0x1p63f; }

inline float SineOf(float X) { return BeyondPeriodicRange(X) ? 0.0f : static_cast<float>(std::sin(double(X))); }
inline float CosineOf(float X) { return BeyondPeriodicRange(X) ? 0.0f : static_cast<float>(std::cos(double(X))); }
inline float SquareRootOf(float X) { return std::sqrt(X); }
inline float AbsoluteOf(float X) { return std::fabs(X); }
// Keeps the sign of X: -1.25 gives -0.25.
inline float FractionOf(float X) { return X - std::trunc(X); }

} // namespace quor
