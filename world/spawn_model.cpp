// Spawning: copy or object, position, activity, parent, then the spawned model's OnSpawn.
#include "world/spawn_model.h"

#include "core/component_manager.h"
#include "world/current_model.h"
#include "world/models.h"

#include <memory>

namespace quor {

QUOR_REGISTER_CLASS(TSpawnModel);

void TSpawnModel::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TSpawnModel::Model>("Model", PropComponentRef);
  List.AddProperty<&TSpawnModel::Position>("Position", PropVector3);
  List.AddProperty<&TSpawnModel::SpawnStyle>("SpawnStyle", PropByte);
  List.AddProperty<&TSpawnModel::UseSpawnerPosition>("UseSpawnerPosition", PropBoolean);
  List.AddProperty<&TSpawnModel::SpawnActive>("SpawnActive", PropBoolean).DefaultTrue();
  List.AddProperty<&TSpawnModel::SpawnAsChild>("SpawnAsChild", PropBoolean);
}

namespace {

// The spawned model, live, or none when there is nothing to spawn. Out of line, so that only
// Execute's small frame stays on the stack while OnSpawn runs: spawns inside OnSpawn nest it
// thousands deep, and a browser page's stack is the browser's, smaller than a program's.
[[gnu::noinline]] TModel* MakeLive(const TSpawnModel& Spawn) {
  TModel* const Spawner = CurrentModel();
  if (!Spawn.Model || ((Spawn.UseSpawnerPosition || Spawn.SpawnAsChild) && !Spawner)) return nullptr;
  TModel* Spawned = Spawn.Model;
  // A copy belongs to nobody once live; until then, a fatal error on the way frees it.
  std::unique_ptr<TModel> Copy;
  if (Spawn.SpawnStyle == 0) {
    Copy.reset(static_cast<TModel*>(Spawn.Model->Clone()));  // a copy has its original's class
    Spawned = Copy.get();
  } else {
    Spawned->KeepOnRemove = true;
  }
  Spawned->Active = Spawn.SpawnActive != 0;
  Spawned->Position = Spawn.UseSpawnerPosition ? Spawner->Position : Spawn.Position;
  GetModels()->AddModel(Spawned);
  Copy.release();
  if (Spawn.SpawnAsChild) Spawner->AdoptChild(Spawned);
  return Spawned;
}

} // namespace

void TSpawnModel::Execute() {
  if (TModel* const Spawned = MakeLive(*this)) RunWithCurrentModel(Spawned, Spawned->OnSpawn);
}

} // namespace quor
