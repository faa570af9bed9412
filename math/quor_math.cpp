// The vector and scalar operations whose 32-bit roundings are fixed step by step.
#include "math/quor_math.h"

namespace quor {

void VecNormalize(TVector3& V) {
  const float LengthSquared = VecLengthSquared(V);
  if (LengthSquared == 0.0f) return;
  const float Length = std::sqrt(LengthSquared);
  const float Factor = 1.0f / Length;
  VecScale(V, V, Factor);
}

void VecClampLength(const TVector3& V, TVector3& Out, float MaxLength) {
  const float MaxSquared = MaxLength * MaxLength;
  const float LengthSquared = VecLengthSquared(V);
  if (LengthSquared > MaxSquared) {
    const float Factor = static_cast<float>(double(MaxLength) / std::sqrt(double(LengthSquared)));
    VecScale(V, Out, Factor);
  } else {
    Out = V;
  }
}

float SmoothStep(float Edge0, float Edge1, float X) {
  if (X < Edge0) return 0.0f;
  if (X >= Edge1) return 1.0f;
  const float T = static_cast<float>((double(X) - Edge0) / (double(Edge1) - Edge0));
  return static_cast<float>(double(T) * T * (3.0 - 2.0 * T));
}

double IntPower(float Base, std::int32_t Exponent) {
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

float Power(float Base, float Exponent) {
  if (Exponent == 0.0f) return 1.0f;
  if (Base == 0.0f && Exponent > 0.0f) return 0.0f;
  if (std::trunc(Exponent) == Exponent && std::fabs(double(Exponent)) <= 2147483647.0)
    return static_cast<float>(IntPower(Base, static_cast<std::int32_t>(Exponent)));
  return static_cast<float>(std::exp(double(Exponent) * std::log(double(Base))));
}

} // namespace quor
