// The vector and scalar operations whose 32-bit roundings are fixed step by step.
#include "math/quor_math.h"

namespace quor {

void VecNormalize(TVector3& V) {
  const float LengthSquared = VecLengthSquared(V);
  if (LengthSquared == 0.0f) return;
  // Length and its reciprocal are each rounded to 32 bits before the scaling, so dividing the
  // components by Length directly could change the last bits.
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
  // With ordered numbers, Edge0 <= X < Edge1 holds here, so the divisor is positive even though
  // equal edges are accepted. Edges 2 and 6 with X = 3 give T = 0.25 and a result of 0.0625 * 2.5
  // = 0.15625.
  const float T = static_cast<float>((double(X) - Edge0) / (double(Edge1) - Edge0));
  return static_cast<float>(double(T) * T * (3.0 - 2.0 * T));
}

float FractionalPower(float Base, float Exponent) {
  return static_cast<float>(std::exp(double(Exponent) * std::log(double(Base))));
}

} // namespace quor
