// Test scaffolding for models and collision: a live-model set, collision checks, a clock and hooks.
#pragma once

#include "core/clock.h"
#include "core/command.h"
#include "core/component_manager.h"
#include "core/running_application.h"
#include "core/quor_parent_component.h"
#include "tests/support/fatal_error_capture.h"
#include "world/collision/collision_checks.h"
#include "world/current_model.h"
#include "world/models.h"
#include "world/world_state.h"

#include <functional>
#include <string>
#include <vector>

namespace quor::test {

// A command that runs a test's function. The function is picked by number, so copies made by
// spawning run the same function as their template.
class TTestHook : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;
  std::int32_t Hook = 0;
};

// A hook whose function changes no model but the current one, and spawns or removes models only
// through model commands: the collision sweep then looks again only at the models it touched.
class TCurrentModelHook : public TTestHook {
public:
  bool KeepsToCurrentModel() const override { return true; }
};

// A non-command component that counts its per-frame updates.
class TUpdateCounter : public TQuorComponent {
public:
  void Update() override { ++Updates; }
  int Updates = 0;
};

// A component that counts its destructions, to see when a model copy is freed.
class TDestructionCounter : public TQuorComponent {
public:
  ~TDestructionCounter() override { ++Destroyed; }
  static inline int Destroyed = 0;
};

// Appends to List a hook that runs Function; the fixture forgets every hook when a test ends.
void AddTestHook(TQuorComponentList& List, std::function<void()> Function);
void AddCurrentModelHook(TQuorComponentList& List, std::function<void()> Function);

// The running application as the world sees it: its DeltaTime and Time properties, set by the test.
class TTestApplication : public TRunningApplication {
public:
  float ApplicationDeltaTime() const override { return DeltaTime; }
  float ApplicationTime() const override { return Time; }
  void SetCurrentMusic(TMusic*) override {}
  TFont* DefaultTextFont() const override { return nullptr; }

  float DeltaTime = 0;
  float Time = 0;
};

class WorldFixture : public ThrowingFatalErrors {
protected:
  void SetUp() override;
  void TearDown() override;

  // A template model owned by the fixture's tree (not live).
  TModel* MakeModel(std::uint8_t Category = 0, TVector3 Position = {}, TRect4 Bounds = {});
  // A model made live as itself, active.
  TModel* MakeLiveModel(std::uint8_t Category = 0, TVector3 Position = {}, TRect4 Bounds = {});
  // Appends a hook running Function to List.
  void AddHook(TQuorComponentList& List, std::function<void()> Function);
  // Appends a hook that logs Tag and the current model.
  void AddLog(TQuorComponentList& List, const std::string& Tag);
  template <class T>
  T* AddCommand(TQuorComponentList& List) {
    return CreateComponent<T>(&List);
  }
  // UpdateModels then CheckCollisions, with DeltaTime seconds on the clock and in the application.
  void RunFrame(float DeltaTime = 0.1f);

  struct TLogEntry {
    std::string Tag;
    TModel* Current;
    bool operator==(const TLogEntry&) const = default;
  };
  std::vector<std::string> Tags() const;

  TClock Clock;
  TTestApplication Application;
  TQuorParentComponent* Root = nullptr;
  TModels* Models = nullptr;
  TCollisionChecks* Checks = nullptr;
  std::vector<TLogEntry> Log;
};

} // namespace quor::test
