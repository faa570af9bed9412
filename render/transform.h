// Model-view transforms from stored translations, rotations in turns and scales.
#pragma once

#include "core/vector_types.h"

namespace quor {

// Turns about x, then y, then z (the matrix Rx . Ry . Rz); zero components issue no rotation.
void RotateTurns(const TVector3& Rotation);
// Translate, RotateTurns, then scale unless the scale is exactly (1, 1, 1).
void ApplyTransform(const TVector3& Translate, const TVector3& Rotate, const TVector3& Scale);

} // namespace quor
