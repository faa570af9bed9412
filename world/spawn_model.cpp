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

// Out of line, so that only Execute's small frame stays on the stack while OnSpawn runs: spawns
// inside OnSpawn nest it thousands deep, and a browser page's stack is the browser's, smaller than
// a program's. Virtual, because the web build's optimizer inlines any function called once, and
// ignores noinline, but not one called through the class's table.
TModel* TSpawnModel::MakeLive() {
  TModel* const Spawner = CurrentModel();
  if (!Model || ((UseSpawnerPosition || SpawnAsChild) && !Spawner)) return nullptr;
  TModel* Spawned = Model;
  // A copy belongs to nobody once live; until then, a fatal error on the way frees it.
  std::unique_ptr<TModel> Copy;
  if (SpawnStyle == 0) {
    Copy.reset(static_cast<TModel*>(Model->Clone()));  // a copy has its original's class
    Spawned = Copy.get();
  } else {
    Spawned->KeepOnRemove = true;
  }
  Spawned->Active = SpawnActive != 0;
  Spawned->Position = UseSpawnerPosition ? Spawner->Position : Position;
  GetModels()->AddModel(Spawned);
  Copy.release();
  if (SpawnAsChild) Spawner->AdoptChild(Spawned);
  return Spawned;
}

void TSpawnModel::Execute() {
  if (TModel* const Spawned = MakeLive()) RunWithCurrentModel(Spawned, Spawned->OnSpawn);
}

} // namespace quor
