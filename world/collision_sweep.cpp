// The sorted snapshot behind the collision broad phase.
#include "world/collision_sweep.h"

#include "world/collision_rect.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace quor {
namespace {

// Rectangles this many times wider than the median go unsorted, so that one wall does not widen
// every query to the whole scene.
constexpr double WideFactor = 8.0;

bool IsFinite(const TRect4& Rect) {
  return std::isfinite(Rect.X1) && std::isfinite(Rect.Y1) && std::isfinite(Rect.X2) && std::isfinite(Rect.Y2);
}

double Width(const TRect4& Rect) { return double(Rect.X2) - double(Rect.X1); }

// Bit for bit, so that a NaN that stays a NaN counts as unchanged.
bool SameRect(const TRect4& P, const TRect4& Q) { return std::memcmp(&P, &Q, sizeof(TRect4)) == 0; }

// More loose snapshots than this and a fresh build is cheaper than testing them one by one.
std::size_t LooseLimit(std::size_t Count) { return 32 + Count / 16; }

} // namespace

TCollisionSweep::TSnapshot TCollisionSweep::Take(const TModel& Model) {
  return {&Model, GetCollisionRect(Model), Model.Active, false};
}

void TCollisionSweep::Build(const TModelList& List) {
  Snapshots.clear();
  ByLeftEdge.clear();
  Unsorted.clear();
  Loose.clear();
  IndexByModel.clear();
  const std::int32_t Count = List.GetCount();
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    const TSnapshot Snapshot = Take(*List.Get(Index));
    Snapshots.push_back(Snapshot);
    IndexByModel.emplace_back(Snapshot.Model, Index);
    if (!Snapshot.Active) continue;
    const TRect4& Rect = Snapshot.Rect;
    if (!IsFinite(Rect))
      Unsorted.push_back({Rect, Index});
    else if (Rect.X2 > Rect.X1 && Rect.Y2 > Rect.Y1)  // a finite rectangle without area meets nothing
      ByLeftEdge.push_back({Rect, Index});
  }
  std::sort(IndexByModel.begin(), IndexByModel.end());
  WidestSorted = 0;
  if (ByLeftEdge.empty()) return;

  Widths.clear();
  for (const TEntry& Entry : ByLeftEdge) Widths.push_back(Width(Entry.Rect));
  const auto Middle = Widths.begin() + static_cast<std::ptrdiff_t>(Widths.size() / 2);
  std::nth_element(Widths.begin(), Middle, Widths.end());
  const double WideLimit = *Middle * WideFactor;
  const auto Wide = std::stable_partition(ByLeftEdge.begin(), ByLeftEdge.end(),
                                          [WideLimit](const TEntry& Entry) { return Width(Entry.Rect) <= WideLimit; });
  Unsorted.insert(Unsorted.end(), Wide, ByLeftEdge.end());
  ByLeftEdge.erase(Wide, ByLeftEdge.end());

  std::sort(ByLeftEdge.begin(), ByLeftEdge.end(), [](const TEntry& P, const TEntry& Q) { return P.Rect.X1 < Q.Rect.X1; });
  for (const TEntry& Entry : ByLeftEdge) WidestSorted = std::max(WidestSorted, Width(Entry.Rect));
}

void TCollisionSweep::Revalidate(const TModelList& List) {
  const std::int32_t Count = List.GetCount();
  const auto Taken = static_cast<std::int32_t>(Snapshots.size());
  if (Count < Taken) return Build(List);
  for (std::int32_t Index = 0; Index < Taken; ++Index) {
    if (List.Get(Index) != Snapshots[static_cast<std::size_t>(Index)].Model) return Build(List);
    Update(Index);
  }
  for (std::int32_t Index = Taken; Index < Count; ++Index) {
    Snapshots.push_back(Take(*List.Get(Index)));
    Snapshots.back().Loose = true;
    Loose.push_back(Index);
  }
  if (Loose.size() > LooseLimit(Snapshots.size())) Build(List);
}

void TCollisionSweep::Refresh(const TModel& Model) {
  const auto [First, Last] = std::equal_range(IndexByModel.begin(), IndexByModel.end(), std::pair{&Model, INT_MIN},
                                              [](const auto& P, const auto& Q) { return P.first < Q.first; });
  for (auto Found = First; Found != Last; ++Found) Update(Found->second);
  for (std::size_t I = 0; I < Loose.size(); ++I)  // appended after the build, so not in the index
    if (Snapshots[static_cast<std::size_t>(Loose[I])].Model == &Model) Update(Loose[I]);
}

void TCollisionSweep::Update(std::int32_t Index) {
  TSnapshot& Snapshot = Snapshots[static_cast<std::size_t>(Index)];
  const TSnapshot Now = Take(*Snapshot.Model);
  if (Now.Active == Snapshot.Active && SameRect(Now.Rect, Snapshot.Rect)) return;
  Snapshot.Rect = Now.Rect;
  Snapshot.Active = Now.Active;
  if (Snapshot.Loose) return;
  Snapshot.Loose = true;
  Loose.push_back(Index);
}

std::int32_t TCollisionSweep::FirstContact(const TRect4& Rect, std::int32_t From, std::int32_t To) const {
  std::size_t Begin = 0;
  std::size_t End = ByLeftEdge.size();
  if (IsFinite(Rect)) {
    // A model in contact starts left of Rect's right edge and ends right of its left edge, so it
    // starts less than the widest width left of it. The slack covers rounding of this bound.
    const double Left = double(Rect.X1);
    const double Lowest = Left - WidestSorted * (1 + 1e-9) - std::abs(Left) * 1e-12 - 1e-300;
    const auto Start = std::partition_point(ByLeftEdge.begin(), ByLeftEdge.end(),
                                            [Lowest](const TEntry& Entry) { return double(Entry.Rect.X1) < Lowest; });
    const auto Stop = std::partition_point(Start, ByLeftEdge.end(),
                                           [&Rect](const TEntry& Entry) { return Entry.Rect.X1 < Rect.X2; });
    Begin = static_cast<std::size_t>(Start - ByLeftEdge.begin());
    End = static_cast<std::size_t>(Stop - ByLeftEdge.begin());
  }
  std::int32_t First = std::min(FirstContactIn(ByLeftEdge, Begin, End, Rect, From, To),
                                FirstContactIn(Unsorted, 0, Unsorted.size(), Rect, From, To));
  for (const std::int32_t Index : Loose) {
    const TSnapshot& Snapshot = Snapshots[static_cast<std::size_t>(Index)];
    if (Index >= From && Index < To && Index < First && Snapshot.Active && RectsOverlap(Rect, Snapshot.Rect))
      First = Index;
  }
  return First == INT_MAX ? -1 : First;
}

std::int32_t TCollisionSweep::FirstContactIn(const std::vector<TEntry>& Entries, std::size_t Begin, std::size_t End,
                                             const TRect4& Rect, std::int32_t From, std::int32_t To) const {
  std::int32_t First = INT_MAX;
  for (std::size_t I = Begin; I < End; ++I) {
    const TEntry& Entry = Entries[I];
    if (Entry.Index >= From && Entry.Index < To && Entry.Index < First && RectsOverlap(Rect, Entry.Rect) &&
        !Snapshots[static_cast<std::size_t>(Entry.Index)].Loose)
      First = Entry.Index;
  }
  return First;
}

} // namespace quor
