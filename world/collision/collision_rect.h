// Collision rectangles: a model's axis-aligned box in the x-y plane and the overlap test.
#pragma once

#include "core/vector_types.h"

namespace quor {

class TModel;

// (left, bottom, right, top), centred at Position + CollisionOffset, CollisionBounds wide and high.
TRect4 GetCollisionRect(const TModel& Model);
// True when the intersection has positive area: touching edges and zero-size rectangles do not overlap.
bool RectsOverlap(const TRect4& P, const TRect4& Q);

} // namespace quor
