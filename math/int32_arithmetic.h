// 32-bit integer arithmetic as the processor does it: sums and products that wrap, and conversions from double.
#pragma once

#include <cmath>
#include <cstdint>

namespace quor {

// Sums and products wrap modulo 2^32 instead of overflowing; quotients truncate towards zero.
inline std::int32_t WrapAdd(std::int32_t A, std::int32_t B) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(A) + static_cast<std::uint32_t>(B));
}
inline std::int32_t WrapSub(std::int32_t A, std::int32_t B) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(A) - static_cast<std::uint32_t>(B));
}
inline std::int32_t WrapMul(std::int32_t A, std::int32_t B) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(A) * static_cast<std::uint32_t>(B));
}

// Values that no 32-bit integer holds (and NaN) give the processor's "integer indefinite", -2^31.
inline std::int32_t TruncToInt32(double X) {
  if (!(X > -2147483649.0 && X < 2147483648.0)) return INT32_MIN;
  return static_cast<std::int32_t>(X);
}
// Nearest integer, ties to even.
inline std::int32_t RoundToInt32(double X) { return TruncToInt32(std::nearbyint(X)); }
// The low 32 bits of the nearest integer (ties to even); values beyond 64 bits give 0.
inline std::int32_t RoundToLow32Bits(double X) {
  const double Rounded = std::nearbyint(X);
  if (!(Rounded > -9223372036854775808.0 && Rounded < 9223372036854775808.0)) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(Rounded)));
}

} // namespace quor
