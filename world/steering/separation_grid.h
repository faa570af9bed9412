// TSeparationGrid: the models of one category list bucketed by square cells in x and y as wide as
// the reach, each with a copy of its position, so that separation looks only at the models that
// can be near the steered one.
#pragma once

#include "world/model.h"
#include "world/steering/listed_position.h"
#include "world/steering/model_index_table.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quor {

class TSeparationGrid {
public:
  // Cells a little wider than Reach: a model whose x and y each lie within Reach of a point is in
  // one of the 3 x 3 cells around that point's cell, however the 32-bit offsets round. The cells
  // cover the field the models are in at the start; a model beyond it counts as in the nearest
  // edge cell, which keeps every pair of neighbours in adjacent cells. A reach tiny beside the
  // field gets wider cells, so that there are not many more cells than models; one as wide as the
  // field makes the grid unusable (it could rule out no model). Walking is the model whose
  // commands are running, if any: the models after it in the list move next.
  TSeparationGrid(const TModelList& List, double Reach, const TModel* Walking);

  // False when the grid cannot answer exactly (a model listed twice) or could not rule out any model.
  bool Usable() const { return IsUsable; }
  double GetReach() const { return Reach; }
  const TModelList& GetList() const { return List; }

  // Takes the model's current position, moving its entry to that position's cell.
  void Moved(const TModel& Model);
  // Takes in the model just appended to the list.
  void Appended(const TModel& Model);
  // From now on the model is a candidate for every query, read where it is: code may store into its position.
  void Unbind(const TModel& Model);

  // Appends to Candidates every model whose x and y are each within Reach of Around (and some
  // others), with its list index and the position it is at now, in no particular order; also the
  // models code may move at any time. Entries a model has left come with a position that is not a
  // number, which is near nothing. A point that is not finite is near no model in a cell.
  void GatherCandidates(const TVector3& Around, std::vector<TListedPosition>& Candidates) const;

private:
  using TSlot = TListedPosition;
  // An entry put in a cell after the grid was built, chained to the cell's earlier ones.
  struct TExtraSlot {
    TSlot Entry;
    std::int32_t Next;
  };
  // Where a model's entry is: Slots[Slot] when Slot >= 0, Extras[-2 - Slot] when Slot <= -2, none at -1.
  struct TPlace {
    std::int32_t Slot = -1;
    std::int32_t Cell = -1;
    bool Unbound = false;
  };

  std::int32_t Column(float X) const { return Clamped(double(X), OriginColumn, Columns); }
  std::int32_t Row(float Y) const { return Clamped(double(Y), OriginRow, Rows); }
  std::int32_t Clamped(double Coordinate, double Origin, std::int32_t Count) const {
    return static_cast<std::int32_t>(std::clamp(std::floor(Coordinate / CellSize) - Origin, 0.0, double(Count - 1)));
  }
  // The cell of a finite position, or -1.
  std::int32_t CellOf(const TVector3& Position) const;
  TSlot& SlotOf(const TPlace& Place) { return Place.Slot >= 0 ? Slots[std::size_t(Place.Slot)] : Extras[std::size_t(-2 - Place.Slot)].Entry; }
  std::int32_t IndexOf(const TModel& Model);
  void Leave(TPlace& Place);
  void Enter(TPlace& Place, const TVector3& Position, std::int32_t Index);
  void AddUnbound(TPlace& Place, std::int32_t Index);

  const TModelList& List;
  double Reach;
  bool IsUsable = true;
  double CellSize = 0;
  double OriginColumn = 0, OriginRow = 0;  // cell coordinates of cell 0's column and row
  std::int32_t Columns = 1, Rows = 1;
  std::vector<std::int32_t> CellStart;  // by cell, its first entry in Slots; one more at the end
  std::vector<TSlot> Slots;             // by cell, the models in the cells when the grid was built
  std::vector<std::int32_t> ExtraHead;  // by cell, its last extra entry, or -1
  std::vector<TExtraSlot> Extras;
  std::vector<TPlace> Places;  // by list index
  TModelIndexTable Indices;
  std::int32_t NextMoving = 0;  // the list index the walk is expected to move next
  // Models whose position code or an animator stores into: candidates for every query.
  std::vector<std::int32_t> Unbound;
};

} // namespace quor
