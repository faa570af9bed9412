// TSeparationGrids: the separation grids of one model pass, kept exact while the models move.
#pragma once

#include "world/steering/separation_grid.h"

#include <memory>

namespace quor {

class TSeparationGrids {
public:
  // Grids serve only inside a model pass, where every move of a model either goes through its
  // own Update (Moved) or is a store by code into a model marked for it (Unbind), and lists only
  // grow (Appended).
  void BeginPass();
  void EndPass();
  // Drops every grid: models left their category lists.
  void Invalidate() { Grids.clear(); }
  void Moved(const TModel& Model) {
    for (const std::unique_ptr<TSeparationGrid>& Grid : Grids) Grid->Moved(Model);
  }
  // Model was just appended to List.
  void Appended(const TModelList& List, const TModel& Model) {
    for (const std::unique_ptr<TSeparationGrid>& Grid : Grids)
      if (&Grid->GetList() == &List) Grid->Appended(Model);
  }
  // Code or an animator may now store into Model's position.
  void Unbind(const TModel& Model) {
    for (const std::unique_ptr<TSeparationGrid>& Grid : Grids) Grid->Unbind(Model);
  }
  // The grid over List for that reach, built on first use in the pass; none when the list walk
  // must serve (outside a pass, a short list, a reach that is not a positive finite number, or
  // grids turned off).
  const TSeparationGrid* For(const TModelList& List, double Reach);

  // Off, separation always walks the whole list (the benchmark and the tests compare the two).
  bool Enabled = true;

private:
  bool InPass = false;
  std::vector<std::unique_ptr<TSeparationGrid>> Grids;
};

} // namespace quor
