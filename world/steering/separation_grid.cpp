// Bucketing models by cell and keeping their entries where they are during the pass.
#include "world/steering/separation_grid.h"

#include <algorithm>
#include <limits>

namespace quor {
namespace {

// Wider than the reach by far more than the 32-bit offsets can round.
constexpr double CellMargin = 1.01;
// Cells are at least this fraction of the farthest coordinate at the start, so that a cell
// coordinate of any model in the field is exact to far better than the margin.
constexpr double SmallestCellPerCoordinate = 0x1p-20;
// Cells per model at most (and a few more for small lists): a sparse field gets wider cells.
constexpr std::int64_t CellsPerModel = 4;

// Where the list's models lie in x and y (finite coordinates only).
struct TField {
  double Low[2] = {INFINITY, INFINITY}, High[2] = {-INFINITY, -INFINITY};
  double Farthest = 0;  // the largest |x| or |y|
  // The larger of the widths in x and in y.
  double Extent() const {
    double Widest = 0;
    for (int Axis = 0; Axis < 2; ++Axis)
      if (Low[Axis] <= High[Axis]) Widest = std::max(Widest, High[Axis] - Low[Axis]);
    return Widest;
  }
};

TField FieldOf(const TModelList& List) {
  TField Field;
  for (const TModel* Model : List) {
    const float Coordinates[2] = {Model->Position.X, Model->Position.Y};
    for (int Axis = 0; Axis < 2; ++Axis) {
      const double Coordinate = Coordinates[Axis];
      if (!std::isfinite(Coordinate)) continue;
      Field.Low[Axis] = std::min(Field.Low[Axis], Coordinate);
      Field.High[Axis] = std::max(Field.High[Axis], Coordinate);
      Field.Farthest = std::max(Field.Farthest, std::fabs(Coordinate));
    }
  }
  return Field;
}

bool IsFinite(const TVector3& Position) {
  return std::isfinite(Position.X) && std::isfinite(Position.Y) && std::isfinite(Position.Z);
}

} // namespace

TSeparationGrid::TSeparationGrid(const TModelList& List, double Reach, const TModel* Walking)
    : List(List), Reach(Reach), Indices(List) {
  const TField Field = FieldOf(List);
  CellSize = std::max(Reach * CellMargin, Field.Farthest * SmallestCellPerCoordinate);
  const std::int64_t MostCells = CellsPerModel * List.GetCount() + 16;
  for (;;) {
    // Cells as wide as the field leave every model a candidate of every query: the walk is quicker.
    if (CellSize >= Field.Extent()) {
      IsUsable = false;
      return;
    }
    OriginColumn = std::floor(Field.Low[0] / CellSize);
    OriginRow = std::floor(Field.Low[1] / CellSize);
    const double Across = std::floor(Field.High[0] / CellSize) - OriginColumn + 1;
    const double Down = std::floor(Field.High[1] / CellSize) - OriginRow + 1;
    if (Across * Down <= double(MostCells)) {
      Columns = static_cast<std::int32_t>(Across);
      Rows = static_cast<std::int32_t>(Down);
      break;
    }
    CellSize *= 2;
  }
  const std::int32_t Count = List.GetCount();
  const std::size_t Cells = std::size_t(Columns) * std::size_t(Rows);
  Places.resize(std::size_t(Count));
  CellStart.assign(Cells + 1, 0);
  ExtraHead.assign(Cells, -1);
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    const TModel& Model = *List.Get(Index);
    if (!Indices.Insert(Index)) {
      IsUsable = false;  // listed twice: one entry per model cannot say where each copy is
      return;
    }
    if (&Model == Walking) NextMoving = Index + 1;
    TPlace& Place = Places[std::size_t(Index)];
    if (Model.PositionStoredByCode)
      AddUnbound(Place, Index);
    else if ((Place.Cell = CellOf(Model.Position)) >= 0)
      ++CellStart[std::size_t(Place.Cell) + 1];
  }
  for (std::size_t Cell = 0; Cell < Cells; ++Cell) CellStart[Cell + 1] += CellStart[Cell];
  Slots.resize(std::size_t(CellStart[Cells]));
  std::vector<std::int32_t> Filled(CellStart.begin(), CellStart.end() - 1);
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    TPlace& Place = Places[std::size_t(Index)];
    if (Place.Cell < 0) continue;
    Place.Slot = Filled[std::size_t(Place.Cell)]++;
    Slots[std::size_t(Place.Slot)] = {List.Get(Index)->Position, Index};
  }
}

std::int32_t TSeparationGrid::CellOf(const TVector3& Position) const {
  return IsFinite(Position) ? Row(Position.Y) * Columns + Column(Position.X) : -1;
}

void TSeparationGrid::GatherCandidates(const TVector3& Around, std::vector<TListedPosition>& Candidates) const {
  for (const std::int32_t Index : Unbound) Candidates.push_back({List.Get(Index)->Position, Index});
  if (!IsFinite(Around)) return;
  const std::int32_t X = Column(Around.X), Y = Row(Around.Y);
  for (std::int32_t Near = std::max(Y - 1, 0); Near <= std::min(Y + 1, Rows - 1); ++Near) {
    const std::int32_t First = Near * Columns + std::max(X - 1, 0), Last = Near * Columns + std::min(X + 1, Columns - 1);
    // The row's three cells are one run of slots.
    Candidates.insert(Candidates.end(), Slots.begin() + CellStart[std::size_t(First)], Slots.begin() + CellStart[std::size_t(Last) + 1]);
    for (std::int32_t Cell = First; Cell <= Last; ++Cell)
      for (std::int32_t Extra = ExtraHead[std::size_t(Cell)]; Extra >= 0; Extra = Extras[std::size_t(Extra)].Next)
        Candidates.push_back(Extras[std::size_t(Extra)].Entry);
  }
}

std::int32_t TSeparationGrid::IndexOf(const TModel& Model) {
  // The model pass moves the list's models one after the other.
  if (NextMoving < List.GetCount() && List.Get(NextMoving) == &Model) return NextMoving++;
  const std::int32_t Index = Indices.Find(Model);
  if (Index >= 0) NextMoving = Index + 1;
  return Index;
}

void TSeparationGrid::Leave(TPlace& Place) {
  if (Place.Slot != -1) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    SlotOf(Place) = {{NotANumber, NotANumber, NotANumber}, -1};
  }
  Place.Slot = Place.Cell = -1;
}

void TSeparationGrid::Enter(TPlace& Place, const TVector3& Position, std::int32_t Index) {
  std::int32_t& Head = ExtraHead[std::size_t(Place.Cell)];
  Extras.push_back({{Position, Index}, Head});
  Head = static_cast<std::int32_t>(Extras.size() - 1);
  Place.Slot = -2 - Head;
}

void TSeparationGrid::AddUnbound(TPlace& Place, std::int32_t Index) {
  if (Place.Unbound) return;
  Place.Unbound = true;
  Unbound.push_back(Index);
}

void TSeparationGrid::Moved(const TModel& Model) {
  if (!IsUsable) return;
  const std::int32_t Index = IndexOf(Model);
  if (Index < 0) return;
  TPlace& Place = Places[std::size_t(Index)];
  if (Place.Unbound) return;
  const std::int32_t Cell = CellOf(Model.Position);
  if (Cell >= 0 && Cell == Place.Cell) {
    SlotOf(Place).Position = Model.Position;
    return;
  }
  Leave(Place);
  Place.Cell = Cell;
  if (Cell >= 0) Enter(Place, Model.Position, Index);
}

void TSeparationGrid::Appended(const TModel& Model) {
  if (!IsUsable) return;
  const std::int32_t Index = List.GetCount() - 1;
  if (!Indices.Insert(Index)) {
    IsUsable = false;
    return;
  }
  TPlace& Place = Places.emplace_back();
  if (Model.PositionStoredByCode)
    AddUnbound(Place, Index);
  else if ((Place.Cell = CellOf(Model.Position)) >= 0)
    Enter(Place, Model.Position, Index);
}

void TSeparationGrid::Unbind(const TModel& Model) {
  if (!IsUsable) return;
  const std::int32_t Index = Indices.Find(Model);
  if (Index < 0) return;
  TPlace& Place = Places[std::size_t(Index)];
  Leave(Place);
  AddUnbound(Place, Index);
}

} // namespace quor
