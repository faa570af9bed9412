// Model states: entering, leaving and per-frame lists.
#include "tests/world/world_fixture.h"
#include "world/set_model_state.h"

namespace quor::test {
namespace {

// Follows the lists of a model's state as TSetModelState switches it and as frames run. MakeState
// gives every list of a state its own tag, and Enter runs the command with the chosen model
// current, so the shared log shows both the order of calls and the model they ran for.
class ModelStates : public WorldFixture {
protected:
  TModelState* MakeState(const std::string& Name) {
    auto* State = CreateComponent<TModelState>(&Root->Children);
    AddLog(State->OnStart, Name + " start");
    AddLog(State->OnUpdate, Name + " update");
    AddLog(State->OnLeave, Name + " leave");
    // No expected log contains this tag, so a run of SpareList would fail the tests.
    AddLog(State->SpareList, Name + " spare");
    return State;
  }
  void Enter(TModel* Model, TModelState* State) {
    TQuorComponentList List;
    AddCommand<TSetModelState>(List)->State = State;
    RunWithCurrentModel(Model, List);
  }
};

TEST_F(ModelStates, LeavingRunsBeforeEnteringAlsoForTheCurrentState) {
  TModel* Model = MakeLiveModel();
  TModelState* Walk = MakeState("walk");
  TModelState* Jump = MakeState("jump");
  Enter(Model, Walk);
  Enter(Model, Jump);
  Enter(Model, Jump);
  // Jump's leave list does not run either, and Jump stays the model's state.
  Enter(Model, nullptr);  // no state to enter: nothing happens
  EXPECT_EQ(Tags(), (std::vector<std::string>{"walk start", "walk leave", "jump start", "jump leave", "jump start"}));
  for (const TLogEntry& Entry : Log) EXPECT_EQ(Entry.Current, Model);
  EXPECT_EQ(Model->State, Jump);
}

TEST_F(ModelStates, TheStatesUpdateRunsAfterTheModelsWhileActive) {
  TModel* Model = MakeLiveModel();
  AddLog(Model->OnUpdate, "model update");
  Enter(Model, MakeState("idle"));
  // Drops the "idle start" entry, so the log holds only what the two frames add. The second frame
  // adds nothing because the model is inactive.
  Log.clear();
  RunFrame();
  Model->Active = false;
  RunFrame();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"model update", "idle update"}));
}

} // namespace
} // namespace quor::test
