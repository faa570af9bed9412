// The sorted sweep against the all-pairs walk on random scenes whose responses change the scene.
#include "tests/world/world_fixture.h"
#include "world/activate_this_model.h"
#include "world/collision/collision_pair.h"
#include "world/remove_model.h"
#include "world/spawn_model.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <random>

namespace quor::test {
namespace {

// One random scene, built the same way from a seed, run for a few frames with one pair search.
class TRandomScene {
public:
  TRandomScene(unsigned Seed, TPairSearch Search) : Random(Seed) {
    Checks.PairSearch = Search;
    SetModels(&Models);
    SetCollisionChecks(&Checks);
    Checks.AddCheck(0, 1, CollisionNotifyBoth);
    Checks.AddCheck(1, 1, CollisionStopFirst);
    Checks.AddCheck(2, 0, CollisionNotifyBoth);
    Checks.AddCheck(0, 0, CollisionReport);
    Checks.AddCheck(2, 2, CollisionStopFirst);
    Checks.AddCheck(1, 2, CollisionNotifyBoth);
    for (std::uint8_t Category = 0; Category < 3; ++Category) Template[Category] = MakeModel(Category);
    const int Count = Uniform(0, 1) < 0.2 ? 400 : 40;
    for (int I = 0; I < Count; ++I) {
      TModel* Model = MakeModel(static_cast<std::uint8_t>(Uniform(0, 3)));
      Model->Active = Uniform(0, 1) > 0.05;
      Model->KeepOnRemove = true;
      Models.AddModel(Model);
      Labels[Model] = NextLabel++;
    }
  }

  // Frames of model updates and collision checks; the log of every collision list run.
  std::vector<std::string> Run(int Frames) {
    SetModels(&Models);
    SetCollisionChecks(&Checks);
    for (int Frame = 0; Frame < Frames; ++Frame) {
      Models.UpdateModels();
      Checks.CheckCollisions();
      Events.push_back("frame, current " + (CurrentModel() ? Describe(*CurrentModel()) : "none"));
    }
    for (std::int32_t Category = 0; Category < Models.GetCategoryCount(); ++Category)
      for (const TModel* Model : Models.GetCategory(Category))
        Events.push_back(Describe(*Model));
    return Events;
  }

private:
  double Uniform(double Low, double High) { return std::uniform_real_distribution<double>(Low, High)(Random); }

  float Size() {
    const double Kind = Uniform(0, 1);
    if (Kind < 0.1) return 0;
    if (Kind < 0.15) return -1;
    if (Kind < 0.2) return 30;  // a wall
    if (Kind < 0.22) return std::numeric_limits<float>::infinity();
    if (Kind < 0.24) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(Uniform(0.2, 2.5));
  }

  TModel* MakeModel(std::uint8_t Category) {
    TModel* Model = CreateComponent<TModel>(&Root.Children);
    Model->Category = Category;
    Model->Position = {static_cast<float>(Uniform(-12, 12)), static_cast<float>(Uniform(-12, 12)), 0};
    Model->Velocity = {static_cast<float>(Uniform(-8, 8)), static_cast<float>(Uniform(-8, 8)), 0};
    Model->CollisionBounds = {Size(), Size(), 0, 0};
    Model->CollisionOffset = {static_cast<float>(Uniform(-0.5, 0.5)), 0, 0};
    AddResponse(*Model);
    return Model;
  }

  // The model's collision list is empty, or logs the contact and then, by a draw made now, changes
  // the scene: some responses keep to the current model and to spawning and removing, others reach
  // any model, so that the sweep's looking again at the touched models only is compared as well.
  void AddResponse(TModel& Model) {
    if (Uniform(0, 1) < 0.3) return;
    AddCurrentModelHook(Model.OnCollision, [this] { Events.push_back("hit " + Describe(*CurrentModel())); });
    switch (static_cast<int>(Uniform(0, 8))) {
    case 0: CreateComponent<TRemoveModel>(&Model.OnCollision); break;
    case 1: AddTestHook(Model.OnCollision, [this] { MoveSomeModel(); }); break;
    case 2: AddCurrentModelHook(Model.OnCollision, [this] { SpawnSomeModel(); }); break;
    case 3: AddTestHook(Model.OnCollision, [this] { ToggleSomeModel(); }); break;
    case 4: AddCurrentModelHook(Model.OnCollision, [] { CurrentModel()->CollisionBounds = {}; }); break;
    case 5: CreateComponent<TActivateThisModel>(&Model.OnCollision)->Active = false; break;
    case 6: AddCurrentModelHook(Model.OnCollision, [] { CurrentModel()->Position.X += 0.75f; }); break;
    default: break;
    }
  }

  TModel* SomeLiveModel() {
    const std::int32_t Category = static_cast<std::int32_t>(Uniform(0, 3));
    const TModelList& List = Models.GetCategory(Category);
    if (List.GetCount() == 0) return nullptr;
    return List.Get(static_cast<std::int32_t>(Uniform(0, List.GetCount())));
  }
  void MoveSomeModel() {
    if (TModel* Model = SomeLiveModel())
      Model->Position = {static_cast<float>(Uniform(-12, 12)), static_cast<float>(Uniform(-12, 12)), 0};
  }
  void ToggleSomeModel() {
    if (TModel* Model = SomeLiveModel()) Model->Active = !Model->Active;
  }
  void SpawnSomeModel() {
    if (++Spawned > 150) return;  // responses of copies spawn too: keep the scene from exploding
    TModel* Original = Template[static_cast<int>(Uniform(0, 3))];
    TQuorComponentList Spawn;
    auto* Command = CreateComponent<TSpawnModel>(&Spawn);
    Command->Model = Original;
    Command->Position = {static_cast<float>(Uniform(-12, 12)), static_cast<float>(Uniform(-12, 12)), 0};
    Spawn.ExecuteAll();
    Labels[Models.GetCategory(Original->Category).Last()] = NextLabel++;  // may reuse a freed copy's address
  }

  std::string Describe(const TModel& Model) const {
    const auto Found = Labels.find(&Model);
    return std::to_string(Found == Labels.end() ? -1 : Found->second) + (Model.Active ? "+" : "-") + " at " +
           std::to_string(Model.Position.X) + "," + std::to_string(Model.Position.Y);
  }

  std::mt19937 Random;
  TQuorParentComponent Root;
  TModels Models{11};
  TCollisionChecks Checks{Models};
  TModel* Template[3] = {};
  std::map<const TModel*, int> Labels;
  std::vector<std::string> Events;
  int Spawned = 0;
  int NextLabel = 0;
};

class CollisionSearch : public WorldFixture {};

TEST_F(CollisionSearch, TheSweepFindsTheContactsOfTheAllPairsWalkInTheSameOrder) {
  int Contacts = 0;
  for (unsigned Seed = 1; Seed <= 60; ++Seed) {
    SCOPED_TRACE(Seed);
    const std::vector<std::string> Plain = TRandomScene(Seed, TPairSearch::AllPairs).Run(6);
    const std::vector<std::string> Swept = TRandomScene(Seed, TPairSearch::SortedSweep).Run(6);
    const auto [PlainEnd, SweptEnd] = std::mismatch(Plain.begin(), Plain.end(), Swept.begin(), Swept.end());
    ASSERT_TRUE(PlainEnd == Plain.end() && SweptEnd == Swept.end())
        << "event " << (PlainEnd - Plain.begin()) << ": all pairs \"" << (PlainEnd == Plain.end() ? "end" : *PlainEnd)
        << "\", sweep \"" << (SweptEnd == Swept.end() ? "end" : *SweptEnd) << "\"";
    for (const std::string& Event : Plain) Contacts += Event.starts_with("hit");
  }
  EXPECT_GT(Contacts, 1000);  // the scenes do collide
}

// A template spawned as itself twice is listed twice; moving it at its first place must count at its
// second: stopped short of a wall, it is far from where it was listed, yet still meets itself there.
TEST_F(CollisionSearch, AModelListedTwiceIsTestedWhereItIsNow) {
  Checks->AddCheck(1, 1, CollisionStopFirst);
  for (const TPairSearch Search : {TPairSearch::AllPairs, TPairSearch::SortedSweep}) {
    Checks->PairSearch = Search;
    TModel* Twice = MakeLiveModel(1, {10, 0, 0}, {1, 1});
    Twice->Velocity = {100, 0, 0};
    MakeLiveModel(1, {10.8f, 0, 0}, {1, 1});
    Models->AddModel(Twice);
    Checks->CheckCollisions();
    // Stopped at 5 by the wall, then sent back a whole step by itself.
    EXPECT_EQ(Twice->Position.X, -5.0f);
    Models->RemoveAllModels();
    Models->FlushRemoved();
  }
}

} // namespace
} // namespace quor::test
