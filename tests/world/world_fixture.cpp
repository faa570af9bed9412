// Test scaffolding for models and collision.
#include "tests/world/world_fixture.h"

namespace quor::test {
namespace {
// Builds a small world around each test and lets tests plug their own functions into it. SetUp
// creates the component tree, the model set and the collision checks and installs them; TearDown
// takes them down again. Test functions sit in this one list, and a hook component carries just an
// index into it, which is why the list must outlive the components that run from it. RunFrame
// drives the same world one step at a time.
std::vector<std::function<void()>> Hooks;
}

QUOR_REGISTER_TEST_CLASS(TTestHook, 220);
QUOR_REGISTER_TEST_CLASS(TUpdateCounter, 221);
QUOR_REGISTER_TEST_CLASS(TDestructionCounter, 222);
QUOR_REGISTER_TEST_CLASS(TCurrentModelHook, 223);

void TTestHook::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TTestHook::Hook>("Hook", PropInteger);
}

// A negative Hook becomes a huge index in the cast, so at() throws for it as it does past the end.
void TTestHook::Execute() { Hooks.at(static_cast<std::size_t>(Hook))(); }

void WorldFixture::SetUp() {
  ThrowingFatalErrors::SetUp();
  Root = CreateComponent<TQuorParentComponent>();
  // The steering tests count on category 11 being missing from this set.
  Models = new TModels(11);
  Checks = new TCollisionChecks(*Models);
  InstallWorld({&Application, &Clock, Models, Checks});
  Clock.DeltaTime = Application.DeltaTime = 0.1f;
  // The counter is static and would otherwise carry over from the test before.
  TDestructionCounter::Destroyed = 0;
}

void WorldFixture::TearDown() {
  // Checks was built on a reference to Models, so it goes first.
  delete Checks;
  delete Models;
  delete Root;
  InstallWorld({});
  Hooks.clear();
  ThrowingFatalErrors::TearDown();
}

TModel* WorldFixture::MakeModel(std::uint8_t Category, TVector3 Position, TRect4 Bounds) {
  TModel* Model = CreateComponent<TModel>(&Root->Children);
  Model->Category = Category;
  Model->Position = Position;
  Model->CollisionBounds = Bounds;
  return Model;
}

TModel* WorldFixture::MakeLiveModel(std::uint8_t Category, TVector3 Position, TRect4 Bounds) {
  TModel* Model = MakeModel(Category, Position, Bounds);
  // Root's tree owns the model, so leaving the live set must not free it.
  Model->KeepOnRemove = true;
  Model->Active = true;
  Models->AddModel(Model);
  return Model;
}

namespace {
template <class THook>
void AddHookOf(TQuorComponentList& List, std::function<void()> Function) {
  Hooks.push_back(std::move(Function));
  // The function just pushed is the last: a test's first hook gets 0, its second 1.
  CreateComponent<THook>(&List)->Hook = static_cast<std::int32_t>(Hooks.size() - 1);
}
} // namespace

void AddTestHook(TQuorComponentList& List, std::function<void()> Function) { AddHookOf<TTestHook>(List, std::move(Function)); }

void AddCurrentModelHook(TQuorComponentList& List, std::function<void()> Function) {
  AddHookOf<TCurrentModelHook>(List, std::move(Function));
}

void WorldFixture::AddHook(TQuorComponentList& List, std::function<void()> Function) {
  AddTestHook(List, std::move(Function));
}

void WorldFixture::AddLog(TQuorComponentList& List, const std::string& Tag) {
  // Tag is captured by copy because the hook runs after this call returns; CurrentModel() is read
  // at that later moment.
  AddHook(List, [this, Tag] { Log.push_back({Tag, CurrentModel()}); });
}

void WorldFixture::RunFrame(float DeltaTime) {
  Clock.DeltaTime = Application.DeltaTime = DeltaTime;
  Models->UpdateModels();
  Checks->CheckCollisions();
}

std::vector<std::string> WorldFixture::Tags() const {
  std::vector<std::string> Result;
  for (const TLogEntry& Entry : Log) Result.push_back(Entry.Tag);
  return Result;
}

} // namespace quor::test
