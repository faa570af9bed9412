// Bucketing models by cell and gathering the neighbours of a point.
#include "world/steering/separation_grid.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

// Cells hold coordinates up to 2^30 cell widths from the origin, where the cell index of a
// coordinate is off by far less than one cell.
constexpr double CellRange = 1073741824.0;
// Wider than the reach by far more than the 32-bit offsets can round.
constexpr double CellMargin = 1.01;
// Cells are at least this fraction of the farthest coordinate at the start, so that models can move
// a thousand times as far out before they leave the cells' range.
constexpr double SmallestCellPerCoordinate = 0x1p-20;

std::uint64_t PackCell(std::int64_t X, std::int64_t Y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(X)) << 32) | static_cast<std::uint32_t>(Y);
}

// The largest finite |x| or |y| of the list's models.
double FarthestCoordinate(const TModelList& List) {
  double Farthest = 0;
  for (const TModel* Model : List)
    for (const float Coordinate : {Model->Position.X, Model->Position.Y})
      if (std::isfinite(Coordinate)) Farthest = std::max(Farthest, double(std::fabs(Coordinate)));
  return Farthest;
}

} // namespace

TSeparationGrid::TSeparationGrid(const TModelList& List, double Reach)
    : List(List),
      Reach(Reach),
      CellSize(std::max(Reach * CellMargin, FarthestCoordinate(List) * SmallestCellPerCoordinate)) {
  for (std::int32_t Index = 0; Index < List.GetCount() && IsUsable; ++Index) Enter(*List.Get(Index), Index);
}

void TSeparationGrid::Enter(const TModel& Model, std::int32_t Index) {
  const auto [Slot, Added] = Entries.try_emplace(&Model, TEntry{Index, false, 0});
  if (!Added) {
    IsUsable = false;  // listed twice: one entry per model cannot say where each copy is
    return;
  }
  if (Model.PositionStoredByCode)
    Unbound.push_back(Index);
  else
    Place(Model, Slot->second);
}

void TSeparationGrid::Appended(const TModel& Model) {
  if (IsUsable) Enter(Model, List.GetCount() - 1);
}

void TSeparationGrid::Unbind(const TModel& Model) {
  const auto Found = Entries.find(&Model);
  if (Found == Entries.end() || !Found->second.Bucketed) return;
  Unplace(Found->second);
  Found->second.Bucketed = false;
  Unbound.push_back(Found->second.Index);
}

bool TSeparationGrid::CellOf(const TVector3& Position, TCellKey& Key, bool& Finite) const {
  Finite = std::isfinite(Position.X) && std::isfinite(Position.Y) && std::isfinite(Position.Z);
  if (!Finite) return false;
  const double X = std::floor(double(Position.X) / CellSize), Y = std::floor(double(Position.Y) / CellSize);
  if (!(std::fabs(X) < CellRange && std::fabs(Y) < CellRange)) return false;
  Key = PackCell(static_cast<std::int64_t>(X), static_cast<std::int64_t>(Y));
  return true;
}

void TSeparationGrid::Place(const TModel& Model, TEntry& Entry) {
  bool Finite = false;
  Entry.Bucketed = CellOf(Model.Position, Entry.Cell, Finite);
  if (Entry.Bucketed)
    Cells[Entry.Cell].push_back(Entry.Index);
  else if (Finite)
    IsUsable = false;  // too far out for the cells
}

void TSeparationGrid::Unplace(const TEntry& Entry) {
  if (!Entry.Bucketed) return;
  std::vector<std::int32_t>& Cell = Cells[Entry.Cell];
  *std::find(Cell.begin(), Cell.end(), Entry.Index) = Cell.back();
  Cell.pop_back();
}

void TSeparationGrid::Moved(const TModel& Model) {
  const auto Found = Entries.find(&Model);
  if (Found == Entries.end() || Model.PositionStoredByCode) return;
  TEntry& Entry = Found->second;
  Unplace(Entry);
  Place(Model, Entry);
}

bool TSeparationGrid::Gather(const TVector3& Position, std::vector<std::int32_t>& Indices) const {
  Indices = Unbound;
  TCellKey Key = 0;
  bool Finite = false;
  if (!CellOf(Position, Key, Finite)) return !Finite;
  const auto CellX = static_cast<std::int32_t>(Key >> 32), CellY = static_cast<std::int32_t>(Key);
  for (std::int64_t X = std::int64_t{CellX} - 1; X <= CellX + 1; ++X)
    for (std::int64_t Y = std::int64_t{CellY} - 1; Y <= CellY + 1; ++Y) {
      const auto Cell = Cells.find(PackCell(X, Y));
      if (Cell != Cells.end()) Indices.insert(Indices.end(), Cell->second.begin(), Cell->second.end());
    }
  std::sort(Indices.begin(), Indices.end());
  return true;
}

} // namespace quor
