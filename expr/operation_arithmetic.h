// The arithmetic and the conditions of expression code's operations, shared by the run loop and the
// batch run so that both compute them alike: objects rather than functions, so that every use is inlined.
#pragma once

namespace quor::operation {

inline constexpr auto Sum = [](float A, float B) { return A + B; };
inline constexpr auto Difference = [](float A, float B) { return A - B; };
inline constexpr auto Product = [](float A, float B) { return A * B; };
inline constexpr auto Quotient = [](float A, float B) { return A / B; };
// The conditions of the comparison jumps, written so that a NaN makes kinds 1, 3 and 6 jump and 2, 4
// and 5 not.
inline constexpr auto Less = [](float A, float B) { return !(A >= B); };
inline constexpr auto Greater = [](float A, float B) { return A > B; };
inline constexpr auto LessEqual = [](float A, float B) { return !(A > B); };
inline constexpr auto GreaterEqual = [](float A, float B) { return A >= B; };
inline constexpr auto NotEqual = [](float A, float B) { return A < B || A > B; };
inline constexpr auto Equal = [](float A, float B) { return !(A < B || A > B); };

} // namespace quor::operation
