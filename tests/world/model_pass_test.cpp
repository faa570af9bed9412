// The per-frame model pass: order, movement and models added while it runs.
#include "tests/world/world_fixture.h"
#include "world/model_state.h"
#include "world/spawn_model.h"

#include <cmath>
#include <limits>

namespace quor::test {
namespace {

// Pins down what one UpdateModels pass does: which lists run and in what order, how velocity moves
// a position, when a newly spawned model gets its first update, and what a wrong category leads
// to. The tests put live models into the shared Models registry, run passes over it, and compare
// the log, positions, counters or fatal messages.
class ModelPass : public WorldFixture {};

// Late is made first but has category 4, so the expected log shows that the pass goes by category
// and then by list order, not by creation. Only Early has a state, and its OnUpdate follows the
// model's own.
TEST_F(ModelPass, RunsEachModelsListsInOrderWithCurrentModelSet) {
  TModel* Late = MakeLiveModel(4);
  TModel* Early = MakeLiveModel(1);
  TModel* Second = MakeLiveModel(1);
  auto* State = CreateComponent<TModelState>(&Root->Children);
  AddLog(State->OnUpdate, "state");
  Early->State = State;
  for (TModel* Model : {Late, Early, Second}) {
    AddLog(Model->OnEveryFrame, "every frame");
    AddLog(Model->OnUpdate, "update");
    AddHook(Model->OnRender, [] { ADD_FAILURE() << "OnRender is only run by the renderer"; });
  }
  Models->UpdateModels();
  EXPECT_EQ(Log, (std::vector<TLogEntry>{{"every frame", Early},
                                         {"update", Early},
                                         {"state", Early},
                                         {"every frame", Second},
                                         {"update", Second},
                                         {"every frame", Late},
                                         {"update", Late}}));
  EXPECT_EQ(CurrentModel(), nullptr);
}

TEST_F(ModelPass, MovesOnlyTheAxesThatHaveAVelocity) {
  constexpr float Infinity = std::numeric_limits<float>::infinity();
  TModel* Model = MakeLiveModel(0, {1, Infinity, 3});
  Model->Velocity = {-2, 0, 0.25f};
  RunFrame(0.1f);
  // EXPECT_EQ tolerates no rounding, so the expected values are float expressions: 1 - 0.2 for x
  // and 3 + 0.025 for z.
  EXPECT_EQ(Model->Position.X, -2.0f * 0.1f + 1.0f);
  EXPECT_EQ(Model->Position.Y, Infinity);  // a still axis is not touched (0 x inf would be NaN)
  EXPECT_EQ(Model->Position.Z, 0.25f * 0.1f + 3.0f);
}

// A model spawned during the pass is updated in the same frame only when its category is still to come.
TEST_F(ModelPass, ModelsSpawnedDuringThePassWaitUnlessTheirCategoryIsStillToCome) {
  struct TCase {
    std::uint8_t Category;
    bool UpdatedInTheSameFrame;
  };
  // The spawner sits in category 5, so these are an earlier list, the one being walked, a later
  // one, and one beyond the 11 that exist at first.
  for (const TCase Case : {TCase{2, false}, TCase{5, false}, TCase{8, true}, TCase{30, false}}) {
    SCOPED_TRACE(int(Case.Category));
    TModel* Template = MakeModel(Case.Category);
    auto* Counter = CreateComponent<TUpdateCounter>(&Template->OnUpdate);
    TModel* Spawner = MakeLiveModel(5);
    auto* Spawn = AddCommand<TSpawnModel>(Spawner->OnSpawn);
    Spawn->Model = Template;
    Spawn->SpawnStyle = 1;
    // Spawns once, from its first update.
    AddHook(Spawner->OnUpdate, [&] {
      // The command is deleted after its first run, so the second pass finds the list empty and
      // adds no further model to the counts.
      if (Spawner->OnSpawn.GetCount() == 0) return;
      Spawner->OnSpawn.ExecuteAll();
      delete Spawner->OnSpawn.Get(0);
    });
    Models->UpdateModels();
    EXPECT_EQ(Counter->Updates, Case.UpdatedInTheSameFrame ? 1 : 0);
    Models->UpdateModels();
    EXPECT_EQ(Counter->Updates, Case.UpdatedInTheSameFrame ? 2 : 1);
    // Empties the registry for the next case; the hook also refers to this iteration's Spawner and
    // must not run after it.
    Models->RemoveAllModels();
    Models->FlushRemoved();
  }
  EXPECT_EQ(Models->GetCategoryCount(), 31);
}

TEST_F(ModelPass, BadCategoriesAreFatal) {
  EXPECT_EQ(Models->GetCategoryCount(), 11);
  EXPECT_FATAL(Models->GetCategory(11), "QuorArrayList bad index");
  TModel* Moved = MakeLiveModel(2);
  Models->RemoveModel(Moved);
  // The model is still listed under 2, so the flush cannot find it under 3.
  Moved->Category = 3;  // now looked for in the wrong list
  EXPECT_FATAL(Models->FlushRemoved(), "QuorArrayList bad index (reading TModel.Category)");
  Moved->Category = 2;
  Models->FlushRemoved();
}

} // namespace
} // namespace quor::test
