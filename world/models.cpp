// Category lists, the per-frame model pass and deferred removal.
#include "world/models.h"

#include "core/reach_watch.h"
#include "core/run_nesting.h"
#include "world/current_model.h"

#include <string>

namespace quor {
namespace {
TModels* LiveModels = nullptr;
}

TModels* GetModels() { return LiveModels; }
void SetModels(TModels* Models) { LiveModels = Models; }

TModels::TModels(std::int32_t CategoryCount) { EnsureCategory(CategoryCount - 1); }

TModels::~TModels() {
  const TFatalErrorsEndProcess NoThrowingFromHere;  // a model moved to a missing category fails the flush
  Terminating = true;
  RemoveAllModels();
  FlushRemoved();
  SetCurrentModel(nullptr);  // it may have been one of the copies just freed
}

TModelList& TModels::GetCategory(std::int32_t Index) const { return *Categories.Get(Index); }

void TModels::EnsureCategory(std::int32_t Index) {
  while (Categories.GetCount() <= Index) Categories.Add(TModelList::CreateReferenced());
}

void TModels::AddToCategory(TModel* Model) {
  if (LiveCount >= MaxLiveModels)
    ShowFatalError("A model is spawned while " + std::to_string(MaxLiveModels) +
                   " are live, the most there can be: a model that spawns without end?");
  TModelList& Category = GetCategory(Model->Category);
  Category.Add(Model);
  ++LiveCount;
  SeparationGrids.Appended(Category, *Model);
}

void TModels::AddModel(TModel* Model) {
  EnsureCategory(Model->Category);
  AddToCategory(Model);
}

void TModels::RemoveModel(TModel* Model) {
  if (Model->RemovalQueued) return;
  const TRunNesting Level("RemoveModel");  // a chain of children is removed by recursion
  TReachWatch::NoteTouched(Model);
  Model->Active = false;
  Model->RemovalQueued = true;
  RemoveQueue.Add(Model);
  if (!Terminating) RunWithCurrentModel(Model, Model->OnRemove);
  TModelList& Children = *Model->ChildModels;
  while (Children.GetCount() > 0) {
    const std::int32_t Before = Children.GetCount();
    RemoveModel(Children.Last());
    // A child already queued (or now another model's child) did not leave this list by itself;
    // taking it out here keeps the loop finite.
    if (Children.GetCount() == Before) Model->DropLastChild();
  }
  Model->DetachFromParent();
}

void TModels::RemoveAllModels() {
  ForEachModel([this](TModel& Model) { RemoveModel(&Model); });
}

// Each category list the queue names is compacted in one pass, so that a flush is linear however
// many models leave. A queued model leaves the list of its current category, once: a second entry of
// the same model stays, and a model not found there (its Category changed since it was added) is
// the list's bad index, found before anything is freed.
void TModels::FlushRemoved() {
  const std::int32_t Count = RemoveQueue.GetCount();
  if (Count == 0) return;
  SeparationGrids.Invalidate();
  Leaving.assign(static_cast<std::size_t>(Categories.GetCount()), false);
  for (const TModel* Model : RemoveQueue) {
    GetCategory(Model->Category, "TModel.Category");
    Leaving[Model->Category] = true;
  }
  for (std::int32_t Category = 0; Category < Categories.GetCount(); ++Category) {
    if (!Leaving[static_cast<std::size_t>(Category)]) continue;
    GetCategory(Category).RemoveWhere([Category](TModel* Model) {
      if (!Model->RemovalQueued || Model->Category != Category) return false;
      Model->RemovalQueued = false;
      return true;
    });
  }
  for (const TModel* Model : RemoveQueue)
    if (Model->RemovalQueued) FailBadIndex("TModel.Category");
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    --LiveCount;
    if (RemoveQueue.Get(Index)->KeepOnRemove) RemoveQueue.Put(Index, nullptr);
  }
  RemoveQueue.Clear();
}

void TModels::UpdateModels() {
  SeparationGrids.BeginPass();
  ForEachModel([](TModel& Model) {
    SetCurrentModel(&Model);
    Model.OnEveryFrame.ExecuteAll();
    Model.Update();
  });
  SetCurrentModel(nullptr);
  SeparationGrids.EndPass();
  FlushRemoved();
}

} // namespace quor
