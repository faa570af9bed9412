// Category lists, the per-frame model pass and deferred removal.
#include "world/models.h"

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

void TModels::FlushRemoved() {
  if (RemoveQueue.GetCount() > 0) SeparationGrids.Invalidate();
  for (std::int32_t Index = 0; Index < RemoveQueue.GetCount(); ++Index) {
    TModel* const Model = RemoveQueue.Get(Index);
    GetCategory(Model->Category).Remove(Model);
    --LiveCount;
    Model->RemovalQueued = false;
    if (Model->KeepOnRemove) RemoveQueue.Put(Index, nullptr);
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
