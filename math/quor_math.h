// Vector and scalar math on 32-bit floats shared by meshes, steering, rendering, animators and expressions.
#pragma once

#include "core/vector_types.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace quor {

// Vector operations. Every result component depends only on the same input components, so a
// destination may be one of the sources.

inline TVector3 MakeVector3(float X, float Y, float Z) { return TVector3{X, Y, Z}; }
inline void VecCopy(const TVector3& Src, TVector3& Dst) { Dst = Src; }
inline void VecAdd(const TVector3& A, const TVector3& B, TVector3& Out) {
  Out = TVector3{A.X + B.X, A.Y + B.Y, A.Z + B.Z};
}
inline void VecSub(const TVector3& A, const TVector3& B, TVector3& Out) {
  Out = TVector3{A.X - B.X, A.Y - B.Y, A.Z - B.Z};
}
inline void VecScale(const TVector3& Src, TVector3& Dst, float S) { Dst = TVector3{Src.X * S, Src.Y * S, Src.Z * S}; }
inline void VecDivScalar(const TVector3& Src, TVector3& Dst, float S) {
  Dst = TVector3{Src.X / S, Src.Y / S, Src.Z / S};
}
inline void VecMultiply(TVector3& A, const TVector3& B) { A = TVector3{A.X * B.X, A.Y * B.Y, A.Z * B.Z}; }
// Sums carried in double, rounded once.
inline float VecDot(const TVector3& A, const TVector3& B) {
  return static_cast<float>(double(A.X) * B.X + double(A.Y) * B.Y + double(A.Z) * B.Z);
}
inline float VecLengthSquared(const TVector3& V) { return VecDot(V, V); }
// Scales V to length 1; a zero vector stays zero.
void VecNormalize(TVector3& V);
// Out := V shortened to MaxLength when longer; a vector exactly at the limit is copied.
void VecClampLength(const TVector3& V, TVector3& Out, float MaxLength);
inline bool VecIsOne(const TVector3& V) { return V.X == 1.0f && V.Y == 1.0f && V.Z == 1.0f; }
inline bool ColorIsZero(const TColor4& C) { return C.R == 0.0f && C.G == 0.0f && C.B == 0.0f && C.A == 0.0f; }

// Scalar operations.

// One whole turn in radians.
inline constexpr float FullTurn = 2 * std::numbers::pi_v<float>;

inline float Min(float A, float B) { return A < B ? A : B; }
inline float Max(float A, float B) { return A > B ? A : B; }
// Written as "not (X >= MinValue)" so that a NaN X gives MinValue.
inline float Clamp(float X, float MinValue, float MaxValue) {
  if (!(X >= MinValue)) return MinValue;
  return X > MaxValue ? MaxValue : X;
}
// 0 below Edge0 (tested first), 1 from Edge1 on, the cubic ease between.
float SmoothStep(float Edge0, float Edge1, float X);
inline float Tan(float Angle) { return static_cast<float>(std::tan(double(Angle))); }
inline float ArcTan2(float Y, float X) { return static_cast<float>(std::atan2(double(Y), double(X))); }
// Exponentiation by squaring at full precision; the caller rounds. Inline, so that a constant
// exponent (the x^2 ... x^8 of implicit surfaces) unrolls into its multiplications.
inline double IntPower(float Base, std::int32_t Exponent) {
  // Unsigned, so that the magnitude of the most negative exponent is representable.
  std::uint32_t N = Exponent < 0 ? 0u - static_cast<std::uint32_t>(Exponent) : static_cast<std::uint32_t>(Exponent);
  if (N == 0) return 1.0;
  double Result = 1.0;
  double Square = Base;
  for (;;) {
    if (N & 1u) Result *= Square;
    N >>= 1;
    if (N == 0) break;
    Square *= Square;
  }
  return Exponent < 0 ? 1.0 / Result : Result;
}
// Power with an exponent that is not a whole number: e^(Exponent x ln Base), NaN for a negative base.
float FractionalPower(float Base, float Exponent);
// Whole exponents (up to 2^31 - 1 in size) go through IntPower, so negative bases work with them.
inline float Power(float Base, float Exponent) {
  if (Exponent == 0.0f) return 1.0f;
  if (Base == 0.0f && Exponent > 0.0f) return 0.0f;
  if (std::trunc(Exponent) == Exponent && std::fabs(double(Exponent)) <= 2147483647.0)
    return static_cast<float>(IntPower(Base, static_cast<std::int32_t>(Exponent)));
  return FractionalPower(Base, Exponent);
}

} // namespace quor
