// What happens when two models of a collision check meet: the pair test, the responses and StopModel.
#pragma once

#include <cstdint>

namespace quor {

class TModel;

enum TCollisionAction : std::uint8_t {
  CollisionReport = 0,      // no response; the test only answers
  CollisionNotifyBoth = 1,  // A's OnCollision, then B's
  CollisionStopFirst = 2,   // A is moved back out of B, then A's OnCollision; B is left alone
};

// Tests A against B and, on contact, runs Action's response. True only for CollisionReport with contact.
bool TestPair(TModel& A, TModel& B, std::uint8_t Action);
// Whether Action makes TestPair do anything beyond answering.
bool HasResponse(std::uint8_t Action);
// Undoes A's velocity step per axis (x first, y held back meanwhile) by the largest tried fraction that
// clears B: the full step, then halves while above a tenth of it; none found puts the axis back.
void StopModel(TModel& A, TModel& B);
// Runs Model's OnCollision with CurrentModel set to it, and leaves it set.
void RunOnCollision(TModel& Model);

} // namespace quor
