// Building, finding and dropping the grids of a pass.
#include "world/steering/separation_grids.h"

#include "world/current_model.h"

#include <cmath>

namespace quor {
namespace {

// Below this the list walk is as quick as building a grid.
constexpr std::int32_t MinimumGridModels = 64;

} // namespace

void TSeparationGrids::BeginPass() {
  Grids.clear();
  InPass = true;
}

void TSeparationGrids::EndPass() {
  Grids.clear();
  InPass = false;
}

const TSeparationGrid* TSeparationGrids::For(const TModelList& List, double Reach) {
  if (!Enabled || !InPass || List.GetCount() < MinimumGridModels) return nullptr;
  if (!(Reach > 0 && std::isfinite(Reach))) return nullptr;
  for (const std::unique_ptr<TSeparationGrid>& Grid : Grids)
    if (&Grid->GetList() == &List && Grid->GetReach() == Reach) return Grid->Usable() ? Grid.get() : nullptr;
  Grids.push_back(std::make_unique<TSeparationGrid>(List, Reach, CurrentModel()));
  return Grids.back()->Usable() ? Grids.back().get() : nullptr;
}

} // namespace quor
