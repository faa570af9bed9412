// Placeholder vector helpers until the shared math library lands.
#pragma once

#include "core/vector_types.h"

#include <cmath>

namespace quor {

// Compares, scales and normalises small vectors in place, with exact float comparisons and no
// tolerance.
inline bool VecIsOne(const TVector3& V) { return V.X == 1.0f && V.Y == 1.0f && V.Z == 1.0f; }
inline bool ColorIsZero(const TColor4& C) { return C.R == 0.0f && C.G == 0.0f && C.B == 0.0f && C.A == 0.0f; }
inline void VecMultiply(TVector3& A, const TVector3& B) {
  A.X *= B.X;
  A.Y *= B.Y;
  A.Z *= B.Z;
}
inline void VecNormalize(TVector3& V) {
  const float L2 = V.X * V.X + V.Y * V.Y + V.Z * V.Z;
  // A zero vector stays as it is instead of being divided by zero, so callers cannot assume unit
  // length afterwards.
  if (L2 == 0.0f) return;
  const float F = 1.0f / std::sqrt(L2);
  V.X *= F;
  V.Y *= F;
  V.Z *= F;
}

} // namespace quor
