// Deferred removal: the queue, the flush, children and shutdown.
#include "tests/world/world_fixture.h"
#include "world/collision/collision_pair.h"
#include "world/remove_all_models.h"
#include "world/remove_model.h"
#include "world/spawn_model.h"

namespace quor::test {
namespace {

// Follows a model from RemoveModel, which runs OnRemove and deactivates it at once, to
// FlushRemoved, which takes it off its category's list and frees it. SpawnCopy supplies models
// that log their removal and count their destruction, so the tests can tell the two steps apart.
// MakeChild links them into families to show how a removal spreads from parent to children.
class Removal : public WorldFixture {
protected:
  // A live copy of a template that logs its removal under Name.
  TModel* SpawnCopy(const std::string& Name, std::uint8_t Category = 0) {
    TModel* Template = MakeModel(Category);
    // The template has this counter too but outlives the flushes, so the totals checked below
    // count spawned copies only.
    CreateComponent<TDestructionCounter>(&Template->Definitions);
    AddLog(Template->OnRemove, Name);
    TQuorComponentList Commands;
    AddCommand<TSpawnModel>(Commands)->Model = Template;
    Commands.ExecuteAll();
    // A spawned model is appended to its category's list, so the copy just made is the last one.
    return Models->GetCategory(Category).Last();
  }
  void MakeChild(TModel* Parent, TModel* Child) { Parent->AdoptChild(Child); }
};

TEST_F(Removal, RemovingTwiceBeforeTheFlushRunsOnRemoveOnce) {
  TModel* Model = SpawnCopy("removed");
  Models->RemoveModel(Model);
  Models->RemoveModel(Model);
  EXPECT_EQ(Log, (std::vector<TLogEntry>{{"removed", Model}}));
  EXPECT_FALSE(Model->Active);
  EXPECT_EQ(Models->GetCategory(0).GetCount(), 1);  // still listed (and drawn) until the flush
  Models->FlushRemoved();
  EXPECT_EQ(Models->GetCategory(0).GetCount(), 0);
  EXPECT_EQ(TDestructionCounter::Destroyed, 1);
}

// UpdateModels flushes at its end. A removal during the pass is therefore complete when it
// returns, while one made later by CheckCollisions stays queued until the next pass.
TEST_F(Removal, FromOnUpdateLeavesAtTheEndOfThePassFromOnCollisionAtTheNext) {
  TModel* Updater = MakeLiveModel(0);
  AddCommand<TRemoveModel>(Updater->OnUpdate);
  // Stands after the remove command, to show that a removed model still finishes the list it is
  // running.
  AddLog(Updater->OnUpdate, "rest of the list");
  TModel* Collider = MakeLiveModel(1, {0, 0, 0}, {1, 1});
  MakeLiveModel(2, {0, 0, 0}, {1, 1});
  AddCommand<TRemoveModel>(Collider->OnCollision);
  Checks->AddCheck(1, 2, CollisionNotifyBoth);
  // OnRemove runs while the model is still listed, so the count includes it.
  AddHook(Updater->OnRemove, [&] { EXPECT_EQ(Models->GetCategory(0).GetCount(), 1); });

  Models->UpdateModels();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"rest of the list"}));
  EXPECT_EQ(Models->GetCategory(0).GetCount(), 0);  // gone before the collision checks
  Checks->CheckCollisions();
  EXPECT_FALSE(Collider->Active);
  EXPECT_EQ(Models->GetCategory(1).GetCount(), 1);  // listed through this frame's render pass
  Models->UpdateModels();
  EXPECT_EQ(Models->GetCategory(1).GetCount(), 0);
}

// Children go from the back of the list, each with its own family before the next: Second, then
// its Grandchild, then First.
TEST_F(Removal, AParentGoesFirstThenItsChildrenLastChildFirst) {
  TModel* Parent = SpawnCopy("parent");
  TModel* First = SpawnCopy("first child");
  TModel* Second = SpawnCopy("second child");
  TModel* Grandchild = SpawnCopy("grandchild");
  MakeChild(Parent, First);
  MakeChild(Parent, Second);
  MakeChild(Second, Grandchild);
  TQuorComponentList Remove;
  AddCommand<TRemoveModel>(Remove);
  RunWithCurrentModel(Parent, Remove);
  EXPECT_EQ(Log, (std::vector<TLogEntry>{
                     {"parent", Parent}, {"second child", Second}, {"grandchild", Grandchild}, {"first child", First}}));
  // The links are cut during the removal itself, before any flush frees a model.
  EXPECT_EQ(Parent->ChildModels->GetCount(), 0);
  EXPECT_EQ(Second->ChildModels->GetCount(), 0);
  EXPECT_EQ(First->ParentModel, nullptr);
  EXPECT_EQ(CurrentModel(), nullptr);
  Models->FlushRemoved();
  EXPECT_EQ(TDestructionCounter::Destroyed, 4);
}

// Children that do not leave the parent's list by their own removal must not keep it going forever.
TEST_F(Removal, ChildrenThatCannotLeaveByThemselvesStillEndTheParentsRemoval) {
  {
    TModel* Parent = SpawnCopy("parent");
    TModel* Child = SpawnCopy("child");
    Models->RemoveModel(Child);
    // Child is already queued, so removing it again does nothing and would not detach it. Parent's
    // removal has to drop the link itself, or it would meet the same last child again and again.
    MakeChild(Parent, Child);  // spawned again as a child while still queued
    Models->RemoveModel(Parent);
    EXPECT_EQ(Child->ParentModel, nullptr);
  }
  {
    TModel* Itself = MakeLiveModel();
    MakeChild(Itself, Itself);  // the template spawned as its own child
    Models->RemoveModel(Itself);
    EXPECT_EQ(Itself->ParentModel, nullptr);
  }
  // Child was removed first and is logged once; Itself has no log entry on OnRemove.
  EXPECT_EQ(Tags(), (std::vector<std::string>{"child", "parent"}));
  Models->FlushRemoved();
}

TEST_F(Removal, AChildGainedAfterItsParentWasRemovedOutlivesItWithoutAParent) {
  TModel* Parent = SpawnCopy("parent");
  TModel* Child = MakeLiveModel();
  Models->RemoveModel(Parent);
  MakeChild(Parent, Child);  // say, spawned from the parent's OnEveryFrame before the flush
  Models->FlushRemoved();    // frees the parent
  // Parent's memory is gone by now, so a link left in place would dangle when Child is removed
  // next.
  EXPECT_EQ(Child->ParentModel, nullptr);
  Models->RemoveModel(Child);
  Models->FlushRemoved();
  EXPECT_EQ(Models->GetCategory(0).GetCount(), 0);
}

// Third is spawned first but has category 7, so it is logged after both models of category 1,
// which keep their list order.
TEST_F(Removal, RemoveAllGoesThroughCategoriesInOrderAndShutdownRunsNoOnRemove) {
  TModel* Third = SpawnCopy("third", 7);
  TModel* First = SpawnCopy("first", 1);
  TModel* Second = SpawnCopy("second", 1);
  TQuorComponentList Commands;
  AddCommand<TRemoveAllModels>(Commands);
  Commands.ExecuteAll();
  EXPECT_EQ(Log, (std::vector<TLogEntry>{{"first", First}, {"second", Second}, {"third", Third}}));
  Models->FlushRemoved();

  SpawnCopy("not at shutdown", 2);
  // Clears the three entries of the removals above, so that any entry found later comes from the
  // shutdown.
  Log.clear();
  delete Models;
  // Leaves no pointer to the deleted registry behind.
  Models = nullptr;
  EXPECT_TRUE(Log.empty());
  // Three copies were freed by the flush and the fourth by deleting Models, without its OnRemove.
  EXPECT_EQ(TDestructionCounter::Destroyed, 4);
}

} // namespace
} // namespace quor::test
