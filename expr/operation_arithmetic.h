// The arithmetic of expression code's operations, on one value or on four lanes at once, shared by the
// run loop and the batch run so that both compute alike: objects rather than functions, so that every
// use is inlined.
#pragma once

namespace quor::operation {

inline constexpr auto Sum = [](auto A, auto B) { return A + B; };
inline constexpr auto Difference = [](auto A, auto B) { return A - B; };
inline constexpr auto Product = [](auto A, auto B) { return A * B; };
inline constexpr auto Quotient = [](auto A, auto B) { return A / B; };

} // namespace quor::operation
