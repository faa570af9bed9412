// The world's parts, installed and removed together.
#include "world/world_state.h"

#include "world/current_model.h"

namespace quor {

// Installs or removes four shared pointers as one set; a null part of World clears its pointer, so
// TWorldScope can put back an empty world.
void InstallWorld(const TWorldState& World) {
  SetRunningApplication(World.Application);
  SetClock(World.Clock);
  SetModels(World.Models);
  SetCollisionChecks(World.Collisions);
  PutBackCurrentModel(nullptr);
}

TWorldState InstalledWorld() { return {GetRunningApplication(), GetClock(), GetModels(), GetCollisionChecks()}; }

void RemoveWorld(const TWorldState& World) {
  // Comparing first lets worlds be removed in either order: one whose clock was since replaced
  // leaves the newer clock installed.
  if (GetRunningApplication() == World.Application) SetRunningApplication(nullptr);
  if (GetClock() == World.Clock) SetClock(nullptr);
  if (GetModels() == World.Models) SetModels(nullptr);
  if (GetCollisionChecks() == World.Collisions) SetCollisionChecks(nullptr);
}

} // namespace quor
