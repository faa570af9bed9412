// TSpawnModel: makes a model live, as a copy of a template or as the template object itself.
#pragma once

#include "core/command.h"
#include "world/model.h"

namespace quor {

class TSpawnModel : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }

  TModel* Model = nullptr;
  TVector3 Position;
  std::uint8_t SpawnStyle = 0;  // 0: a copy; anything else: the object itself
  TQuorBool UseSpawnerPosition = 0;
  TQuorBool SpawnActive = 0;
  TQuorBool SpawnAsChild = 0;

private:
  // The spawned model, live, or none when there is nothing to spawn.
  virtual TModel* MakeLive();
};

} // namespace quor
