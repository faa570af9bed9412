// TWorldState: the world that components act on, which they reach through the engine's pointers
// to it: the running application, its frame clock, its live models and their collision checks.
// One object installs and removes them together, so that none is left behind or set by hand.
#pragma once

#include "core/clock.h"
#include "core/running_application.h"
#include "world/collision/collision_checks.h"
#include "world/models.h"

namespace quor {

struct TWorldState {
  TRunningApplication* Application = nullptr;  // GetRunningApplication()
  TClock* Clock = nullptr;                     // GetClock()
  TModels* Models = nullptr;                   // GetModels()
  TCollisionChecks* Collisions = nullptr;      // GetCollisionChecks()
};

// Makes World the one every component reaches, with no model current (CurrentModel()).
void InstallWorld(const TWorldState& World);
// The world installed now.
TWorldState InstalledWorld();
// Removes each part of World that is still installed (an application going away leaves no pointer
// to what it owned); the parts another world installed since stay.
void RemoveWorld(const TWorldState& World);

// Installs a world for a scope, then puts back the one before.
class TWorldScope {
public:
  explicit TWorldScope(const TWorldState& World) : Previous(InstalledWorld()) { InstallWorld(World); }
  ~TWorldScope() { InstallWorld(Previous); }
  TWorldScope(const TWorldScope&) = delete;
  TWorldScope& operator=(const TWorldScope&) = delete;

private:
  const TWorldState Previous;
};

} // namespace quor
