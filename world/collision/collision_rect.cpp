// Collision rectangles in 32-bit arithmetic.
#include "world/collision/collision_rect.h"

#include "world/model.h"

#include <algorithm>

namespace quor {

// Builds a model's collision box and tests two boxes for overlap; a centre x of 5 and a width of 4
// give edges 3 and 7.
TRect4 GetCollisionRect(const TModel& Model) {
  const float CenterX = Model.CollisionOffset.X + Model.Position.X;
  const float HalfWidth = Model.CollisionBounds.X1 * 0.5f;
  const float CenterY = Model.CollisionOffset.Y + Model.Position.Y;
  const float HalfHeight = Model.CollisionBounds.Y1 * 0.5f;
  return {CenterX - HalfWidth, CenterY - HalfHeight, CenterX + HalfWidth, CenterY + HalfHeight};
}

bool RectsOverlap(const TRect4& P, const TRect4& Q) {
  const float X1 = std::max(P.X1, Q.X1);
  const float Y1 = std::max(P.Y1, Q.Y1);
  const float X2 = std::min(P.X2, Q.X2);
  const float Y2 = std::min(P.Y2, Q.Y2);
  // Spans 0 to 2 and 2 to 4 give X1 = X2 = 2, which the strict test rejects.
  return X2 > X1 && Y2 > Y1;
}

} // namespace quor
