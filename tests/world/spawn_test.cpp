// Spawning and activation of models.
#include "tests/world/world_fixture.h"
#include "world/activate_this_model.h"
#include "world/remove_model.h"
#include "world/set_model_state.h"
#include "world/spawn_model.h"

namespace quor::test {
namespace {

// Runs spawn, activate, remove and state commands against the fixture's model set and checks which
// models go live, which hooks run and what is freed. Each test builds a template in category 3
// under Root, appends commands to a list, then executes that list directly, with no current model,
// or hangs it on a spawner's OnUpdate and runs a frame. Log and the static destruction count are
// shared state that SetUp prepares once per test, so a test that goes through several rounds has
// to reset them itself.
class Spawning : public WorldFixture {
protected:
  // A template in category 3 with a velocity and a list that logs its spawn.
  TModel* MakeTemplate() {
    // Differs from the position MakeSpawn sets, so a test can tell whether the spawn wrote to the
    // template or to a copy.
    TModel* Template = MakeModel(3, {9, 9, 9});
    Template->Velocity = {1, 2, 3};
    CreateComponent<TDestructionCounter>(&Template->Components);
    AddLog(Template->OnSpawn, "spawned");
    return Template;
  }
  // Template may be null. The command is returned so that a test can change a single property and
  // leave the others at their defaults.
  TSpawnModel* MakeSpawn(TModel* Template, TQuorComponentList& List) {
    auto* Spawn = AddCommand<TSpawnModel>(List);
    Spawn->Model = Template;
    Spawn->Position = {4, 5, 6};
    return Spawn;
  }
};

TEST_F(Spawning, SpawnsACopyOrTheTemplateItself) {
  for (const std::uint8_t Style : {0, 1}) {
    SCOPED_TRACE(int(Style));
    Log.clear();
    // Round 0 ends with a count of 1 from the freed copy, which would otherwise carry over into
    // round 1.
    TDestructionCounter::Destroyed = 0;
    TModel* Template = MakeTemplate();
    TQuorComponentList Commands;
    MakeSpawn(Template, Commands)->SpawnStyle = Style;
    Commands.ExecuteAll();

    ASSERT_EQ(Models->GetCategory(3).GetCount(), 1);
    TModel* Spawned = Models->GetCategory(3).Get(0);
    EXPECT_EQ(Spawned == Template, Style != 0);
    EXPECT_EQ(Spawned->KeepOnRemove, Style != 0);
    EXPECT_TRUE(Spawned->Active);
    EXPECT_EQ(Spawned->Position, (TVector3{4, 5, 6}));
    EXPECT_EQ(Spawned->Velocity, (TVector3{1, 2, 3}));
    // With style 0 the template stays at (9, 9, 9); with style 1 it is the live model and takes
    // the command's (4, 5, 6).
    EXPECT_EQ(Template->Position, (TVector3{Style ? 4.0f : 9.0f, Style ? 5.0f : 9.0f, Style ? 6.0f : 9.0f}));
    EXPECT_EQ(Log, (std::vector<TLogEntry>{{"spawned", Spawned}}));
    EXPECT_EQ(CurrentModel(), nullptr);  // put back after OnSpawn

    Models->RemoveModel(Spawned);
    Models->FlushRemoved();
    EXPECT_EQ(Models->GetCategory(3).GetCount(), 0);
    EXPECT_EQ(TDestructionCounter::Destroyed, Style == 0 ? 1 : 0);  // only a copy is freed
  }
}

TEST_F(Spawning, EveryCopyDrawsItsOwnRandomValue) {
  TModel* Template = MakeTemplate();
  TQuorComponentList Commands;
  MakeSpawn(Template, Commands);
  MakeSpawn(Template, Commands);
  Commands.ExecuteAll();
  const TModelList& Live = Models->GetCategory(3);
  ASSERT_EQ(Live.GetCount(), 2);
  EXPECT_NE(Live.Get(0)->RandomValue, Live.Get(1)->RandomValue);
  EXPECT_NE(Live.Get(0)->RandomValue, Template->RandomValue);
}

TEST_F(Spawning, SpawningTheLiveTemplateAgainListsItTwice) {
  TModel* Template = MakeTemplate();
  // Style 1 makes no copy, so this counter sits on the live model itself and collects the updates
  // from both listings: one frame gives 2.
  auto* Counter = CreateComponent<TUpdateCounter>(&Template->OnUpdate);
  TQuorComponentList Commands;
  MakeSpawn(Template, Commands)->SpawnStyle = 1;
  Commands.ExecuteAll();
  Commands.ExecuteAll();
  RunFrame();
  EXPECT_EQ(Models->GetCategory(3).GetCount(), 2);
  EXPECT_EQ(Counter->Updates, 2);
}

TEST_F(Spawning, AsChildAtTheSpawnersPosition) {
  TModel* Spawner = MakeLiveModel(5, {1, 1, 0});  // after the child's category: the child waits a frame
  Spawner->Velocity = {10, 0, 0};
  // The position (4, 5, 6) that MakeSpawn sets plays no part here: the spawner moves from x = 1 by
  // 10 x 0.1 to x = 2, and the child starts there.
  TSpawnModel* Spawn = MakeSpawn(MakeTemplate(), Spawner->OnUpdate);
  Spawn->UseSpawnerPosition = 255;
  Spawn->SpawnAsChild = 255;
  AddLog(Spawner->OnUpdate, "after spawn");
  RunFrame(0.1f);

  ASSERT_EQ(Models->GetCategory(3).GetCount(), 1);
  TModel* Child = Models->GetCategory(3).Get(0);
  EXPECT_EQ(Child->Position, (TVector3{2, 1, 0}));  // the spawner had already moved this frame
  EXPECT_EQ(Child->ParentModel, Spawner);
  ASSERT_EQ(Spawner->ChildModels->GetCount(), 1);
  EXPECT_EQ(Spawner->ChildModels->Get(0), Child);
  // OnSpawn runs inside the spawn command with the child as current model, and the spawner is
  // current again before the next command in its list.
  EXPECT_EQ(Log, (std::vector<TLogEntry>{{"spawned", Child}, {"after spawn", Spawner}}));
}

TEST_F(Spawning, AnInactiveModelMovesAndRunsOnEveryFrameUntilActivated) {
  TModel* Template = MakeTemplate();
  AddLog(Template->OnEveryFrame, "every frame");
  AddLog(Template->OnUpdate, "update");
  auto* RenderItem = CreateComponent<TUpdateCounter>(&Template->OnRender);
  TQuorComponentList Commands;
  MakeSpawn(Template, Commands)->SpawnActive = 0;
  Commands.ExecuteAll();
  TModel* Spawned = Models->GetCategory(3).Get(0);
  // The copy has its own render counter, so the template's pointer can't be used to watch it.
  const auto* SpawnedRenderItem = static_cast<TUpdateCounter*>(Spawned->OnRender.Get(0));
  EXPECT_FALSE(Spawned->Active);

  Log.clear();
  RunFrame(0.5f);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"every frame"}));
  // Half a second at (1, 2, 3) added to the spawn position (4, 5, 6).
  EXPECT_EQ(Spawned->Position, (TVector3{4.5f, 6, 7.5f}));
  EXPECT_EQ(SpawnedRenderItem->Updates, 0);

  TQuorComponentList Activate;
  AddCommand<TActivateThisModel>(Activate);
  RunWithCurrentModel(Spawned, Activate);
  Log.clear();
  RunFrame(0.5f);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"every frame", "update"}));
  EXPECT_EQ(SpawnedRenderItem->Updates, 1);

  // Appended behind the activating command, so this run switches the model on and then off; the
  // last command decides.
  AddCommand<TActivateThisModel>(Activate)->Active = 0;
  RunWithCurrentModel(Spawned, Activate);
  EXPECT_FALSE(Spawned->Active);
  EXPECT_EQ(RenderItem->Updates, 0);  // the template itself never ran
}

TEST_F(Spawning, CommandsThatNeedACurrentModelDoNothingWithoutOne) {
  TModel* Template = MakeTemplate();
  TModelState* State = CreateComponent<TModelState>(&Root->Children);
  AddLog(State->OnStart, "state");
  // The third case lacks a model to spawn, the others a current model. State->OnStart and the
  // template's OnSpawn both log, so an empty log at the end shows that neither ran in any case.
  const std::vector<std::function<void(TQuorComponentList&)>> Cases = {
      [&](TQuorComponentList& List) { MakeSpawn(Template, List)->UseSpawnerPosition = 1; },
      [&](TQuorComponentList& List) { MakeSpawn(Template, List)->SpawnAsChild = 1; },
      [&](TQuorComponentList& List) { MakeSpawn(nullptr, List); },
      [&](TQuorComponentList& List) { AddCommand<TRemoveModel>(List); },
      [&](TQuorComponentList& List) { AddCommand<TActivateThisModel>(List); },
      [&](TQuorComponentList& List) { AddCommand<TSetModelState>(List)->State = State; },
  };
  for (const auto& MakeCommand : Cases) {
    TQuorComponentList List;
    MakeCommand(List);
    List.ExecuteAll();
  }
  EXPECT_EQ(Models->GetCategory(3).GetCount(), 0);
  EXPECT_TRUE(Log.empty());
}

} // namespace
} // namespace quor::test
