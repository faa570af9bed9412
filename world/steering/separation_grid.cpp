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

// Where the list's models lie in x and y (finite coordinates only).
struct TField {
  double Farthest = 0;  // the largest |x| or |y|
  double Extent = 0;    // the larger of the widths in x and in y
};

TField FieldOf(const TModelList& List) {
  double Low[2] = {INFINITY, INFINITY}, High[2] = {-INFINITY, -INFINITY};
  TField Field;
  for (const TModel* Model : List) {
    const float Coordinates[2] = {Model->Position.X, Model->Position.Y};
    for (int Axis = 0; Axis < 2; ++Axis) {
      const double Coordinate = Coordinates[Axis];
      if (!std::isfinite(Coordinate)) continue;
      Low[Axis] = std::min(Low[Axis], Coordinate);
      High[Axis] = std::max(High[Axis], Coordinate);
      Field.Farthest = std::max(Field.Farthest, std::fabs(Coordinate));
    }
  }
  for (int Axis = 0; Axis < 2; ++Axis)
    if (Low[Axis] <= High[Axis]) Field.Extent = std::max(Field.Extent, High[Axis] - Low[Axis]);
  return Field;
}

} // namespace

TSeparationGrid::TSeparationGrid(const TModelList& List, double Reach) : List(List), Reach(Reach) {
  const TField Field = FieldOf(List);
  CellSize = std::max(Reach * CellMargin, Field.Farthest * SmallestCellPerCoordinate);
  // Cells as wide as the field leave every model a candidate of every query: the walk is quicker.
  if (CellSize >= Field.Extent) {
    IsUsable = false;
    return;
  }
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
