// TSeparationGrid: the models of one category list bucketed by square cells in x and y, so that
// separation visits only the models that can be near the steered one, in list order.
#pragma once

#include "world/model.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quor {

class TSeparationGrid {
public:
  // Cells a little wider than Reach: a model whose x and y each lie within Reach of a point is in
  // one of the 3 x 3 cells around that point's cell, however the 32-bit offsets round. A reach
  // tiny beside the models' coordinates gets wider cells, so that the cells still span the field;
  // one as wide as the field makes the grid unusable (it could rule out no model).
  TSeparationGrid(const TModelList& List, double Reach);

  // False when the grid cannot answer exactly (a position too far out for the cells, a model
  // listed twice) or could not rule out any model.
  bool Usable() const { return IsUsable; }
  double GetReach() const { return Reach; }
  const TModelList& GetList() const { return List; }

  // Moves the model's entry to the cell of its current position.
  void Moved(const TModel& Model);
  // Takes in the model just appended to the list.
  void Appended(const TModel& Model);
  // From now on the model is a candidate for every query: code may store into its position.
  void Unbind(const TModel& Model);
  // Ascending list indices of every model whose x and y are each within Reach of Position (and of
  // others), together with the models that code may move at any time; a position that is not
  // finite is near nothing. False when Position is too far out for the cells.
  bool Gather(const TVector3& Position, std::vector<std::int32_t>& Indices) const;

private:
  using TCellKey = std::uint64_t;
  struct TEntry {
    std::int32_t Index;
    bool Bucketed;  // in a cell; models with a non-finite position or moved by code are not
    TCellKey Cell;
  };

  // Enters the model at list index Index; a model listed twice makes the grid unusable.
  void Enter(const TModel& Model, std::int32_t Index);
  // The cell of a position; false when it is not finite (then it is near nothing) or out of range.
  bool CellOf(const TVector3& Position, TCellKey& Key, bool& Finite) const;
  void Place(const TModel& Model, TEntry& Entry);
  void Unplace(const TEntry& Entry);

  const TModelList& List;
  double Reach;
  double CellSize = 0;
  bool IsUsable = true;
  std::unordered_map<TCellKey, std::vector<std::int32_t>> Cells;
  std::unordered_map<const TModel*, TEntry> Entries;
  // Models whose position code or an animator stores into: candidates for every query.
  std::vector<std::int32_t> Unbound;
};

} // namespace quor
