// Pair tests and collision responses.
#include "world/collision/collision_pair.h"

#include "core/clock.h"
#include "world/collision/collision_rect.h"
#include "world/current_model.h"
#include "world/model.h"

namespace quor {
namespace {

// Tries Step, then smaller fractions of it, from Previous; the first that clears B stays in force.
void BackOffAxis(TModel& A, TModel& B, float& Coordinate, float Previous, float Step) {
  const float Limit = 0.1f * Step;  // signed: a negative step goes straight back once it overlaps
  while (Step != 0) {
    Coordinate = Previous + Step;
    if (!TestPair(A, B, CollisionReport)) break;
    Step = Step > Limit ? Step / 2 : 0;
  }
  Coordinate = Previous + Step;
}

} // namespace

bool HasResponse(std::uint8_t Action) { return Action == CollisionNotifyBoth || Action == CollisionStopFirst; }

bool TestPair(TModel& A, TModel& B, std::uint8_t Action) {
  if (!RectsOverlap(GetCollisionRect(A), GetCollisionRect(B))) return false;
  switch (Action) {
  case CollisionReport: return true;
  case CollisionNotifyBoth:
    RunOnCollision(A);
    RunOnCollision(B);
    return false;
  case CollisionStopFirst:
    StopModel(A, B);
    RunOnCollision(A);
    return false;
  default: return false;
  }
}

void StopModel(TModel& A, TModel& B) {
  const float DeltaTime = GetClock()->DeltaTime;
  const float PreviousX = A.Position.X - A.Velocity.X * DeltaTime;
  const float PreviousY = A.Position.Y - A.Velocity.Y * DeltaTime;
  const float StepX = A.Position.X - PreviousX;
  const float StepY = A.Position.Y - PreviousY;
  A.Position.Y = PreviousY;
  BackOffAxis(A, B, A.Position.X, PreviousX, StepX);
  BackOffAxis(A, B, A.Position.Y, PreviousY, StepY);
}

void RunOnCollision(TModel& Model) {
  SetCurrentModel(&Model);
  Model.OnCollision.ExecuteAll();
}

} // namespace quor
