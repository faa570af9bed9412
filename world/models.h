// TModels: the live models by category, updated every frame, with removal deferred to the end of the pass.
#pragma once

#include "world/model.h"
#include "world/steering/separation_grids.h"

#include <vector>

namespace quor {

// Far beyond what a game keeps alive (hundreds) and far below what exhausts a machine: a project
// that spawns without end stops at this many live models with a fatal message.
constexpr std::int32_t MaxLiveModels = 100000;

class TModels {
public:
  // Category lists 0 to CategoryCount - 1 exist from the start.
  explicit TModels(std::int32_t CategoryCount);
  // Frees every live copy without running any OnRemove list.
  ~TModels();
  TModels(const TModels&) = delete;
  TModels& operator=(const TModels&) = delete;

  // The live models of one category; an index beyond the lists is fatal.
  TModelList& GetCategory(std::int32_t Index) const;
  // GetCategory of an index read from project data; a bad one names where it came from (FailBadIndex).
  TModelList& GetCategory(std::int32_t Index, const char* Reading) const { return *Categories.GetReading(Index, Reading); }
  std::int32_t GetCategoryCount() const { return Categories.GetCount(); }
  // Appends empty category lists until list Index exists.
  void EnsureCategory(std::int32_t Index);
  // Fatal when MaxLiveModels models are live already.
  void AddToCategory(TModel* Model);
  // How spawning makes a model live: its category list is created when missing.
  void AddModel(TModel* Model);

  // Deactivates Model at once, runs its OnRemove, removes its children (last first) and leaves
  // its parent; the model leaves its category list at the next flush.
  void RemoveModel(TModel* Model);
  void RemoveAllModels();
  // Takes the removed models out of their category lists and frees the copies.
  void FlushRemoved();

  // The per-frame pass: every model's OnEveryFrame and Update with CurrentModel set, in category
  // and list order, then the flush. Models added during the pass wait for the next one.
  void UpdateModels();

  // Separation's neighbour search during the pass.
  TSeparationGrids SeparationGrids;

  // VisitModel(Model) for every live model, categories in ascending order, models in list order.
  // Every count is taken before its walk, so models and categories added meanwhile are not visited.
  template <typename Visit>
  void ForEachModel(Visit&& VisitModel) const {
    const std::int32_t CategoryCount = Categories.GetCount();
    for (std::int32_t CategoryIndex = 0; CategoryIndex < CategoryCount; ++CategoryIndex) {
      const TModelList& Category = GetCategory(CategoryIndex);
      const std::int32_t Count = Category.GetCount();
      for (std::int32_t ModelIndex = 0; ModelIndex < Count; ++ModelIndex) VisitModel(*Category.Get(ModelIndex));
    }
  }

private:
  TQuorArrayList<TModelList> Categories;
  // Owning: clearing it frees the copies still in it.
  TModelList RemoveQueue;
  std::int32_t LiveCount = 0;  // entries in the category lists
  std::vector<bool> Leaving;   // by category, during a flush: whether a queued model leaves it
  bool Terminating = false;
};

// The running application's live models, or none before an application exists.
TModels* GetModels();
void SetModels(TModels* Models);

} // namespace quor
