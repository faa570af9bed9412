// The sorted snapshot behind the collision broad phase.
#include "world/collision/collision_sweep.h"

#include "world/collision/collision_rect.h"

#include <algorithm>
#include <bit>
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
double Height(const TRect4& Rect) { return double(Rect.Y2) - double(Rect.Y1); }

// The bands are this many median heights high: a query meets few of them, and few entries in each.
constexpr double BandFactor = 2.0;
// Far beyond any band a finite coordinate lands in at an ordinary band height; clamping keeps the
// band a monotonic function of the coordinate for the rest.
constexpr double BandLimit = 4611686018427387904.0;  // 2^62

// How far below Low the lowest coordinate of something Extent across that reaches beyond Low can
// lie, with slack for the rounding of the bound.
double LowestStart(double Low, double Extent) { return Low - Extent * (1 + 1e-9) - std::abs(Low) * 1e-12 - 1e-300; }

// Bit for bit, so that a NaN that stays a NaN counts as unchanged.
bool SameRect(const TRect4& P, const TRect4& Q) { return std::memcmp(&P, &Q, sizeof(TRect4)) == 0; }

// More loose snapshots than this and a fresh build is cheaper than testing them one by one.
std::size_t LooseLimit(std::size_t Count) { return 32 + Count / 16; }

} // namespace

TCollisionSweep::TSnapshot TCollisionSweep::Take(const TModel& Model) {
  return {&Model, GetCollisionRect(Model), Model.Active, false, -1};
}

void TCollisionSweep::Build(const TModelList& List) {
  Snapshots.clear();
  ByLeftEdge.clear();
  Unsorted.clear();
  Loose.clear();
  const std::int32_t Count = List.GetCount();
  IndexByModel.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * static_cast<std::size_t>(Count))), {nullptr, -1});
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    const TSnapshot Snapshot = Take(*List.Get(Index));
    Snapshots.push_back(Snapshot);
    std::size_t Slot = SlotOf(*Snapshot.Model);
    while (IndexByModel[Slot].first) Slot = (Slot + 1) & (IndexByModel.size() - 1);
    IndexByModel[Slot] = {Snapshot.Model, Index};
    if (!Snapshot.Active) continue;
    const TRect4& Rect = Snapshot.Rect;
    if (!IsFinite(Rect))
      Unsorted.push_back({Rect, Index});
    else if (Rect.X2 > Rect.X1 && Rect.Y2 > Rect.Y1)  // a finite rectangle without area meets nothing
      ByLeftEdge.push_back({Rect, Index});
  }
  BuiltCount = Snapshots.size();
  WidestSorted = TallestSorted = 0;
  Bands.clear();
  if (ByLeftEdge.empty()) return;

  const double WideLimit = MedianOf(Width) * WideFactor;
  const double MedianHeight = MedianOf(Height);
  const double TallLimit = MedianHeight * WideFactor;
  BandHeight = MedianHeight * BandFactor;
  const auto Outsized = std::partition(ByLeftEdge.begin(), ByLeftEdge.end(), [=](const TEntry& Entry) {
    return Width(Entry.Rect) <= WideLimit && Height(Entry.Rect) <= TallLimit;
  });
  Unsorted.insert(Unsorted.end(), Outsized, ByLeftEdge.end());
  ByLeftEdge.erase(Outsized, ByLeftEdge.end());

  for (TEntry& Entry : ByLeftEdge) {
    Entry.Band = BandOf(Entry.Rect.Y1);
    WidestSorted = std::max(WidestSorted, Width(Entry.Rect));
    TallestSorted = std::max(TallestSorted, Height(Entry.Rect));
  }
  std::sort(ByLeftEdge.begin(), ByLeftEdge.end(), [](const TEntry& P, const TEntry& Q) {
    return P.Band != Q.Band ? P.Band < Q.Band : P.Rect.X1 < Q.Rect.X1;
  });
  for (std::size_t I = 0; I < ByLeftEdge.size(); ++I) {
    if (I == 0 || ByLeftEdge[I].Band != ByLeftEdge[I - 1].Band) Bands.emplace_back(ByLeftEdge[I].Band, I);
    Snapshots[static_cast<std::size_t>(ByLeftEdge[I].Index)].Sorted = static_cast<std::int32_t>(I);
  }
}

double TCollisionSweep::MedianOf(double (*Measure)(const TRect4&)) {
  Scratch.clear();
  for (const TEntry& Entry : ByLeftEdge) Scratch.push_back(Measure(Entry.Rect));
  const auto Middle = Scratch.begin() + static_cast<std::ptrdiff_t>(Scratch.size() / 2);
  std::nth_element(Scratch.begin(), Middle, Scratch.end());
  return *Middle;
}

std::size_t TCollisionSweep::SlotOf(const TModel& Model) const {
  const auto Address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&Model));
  return static_cast<std::size_t>((Address * 0x9E3779B97F4A7C15u) >> 32) & (IndexByModel.size() - 1);
}

std::int64_t TCollisionSweep::BandOf(double Y) const {
  const double Band = std::floor(Y / BandHeight);
  return static_cast<std::int64_t>(std::clamp(Band, -BandLimit, BandLimit));
}

void TCollisionSweep::Revalidate(const TModelList& List) {
  const std::int32_t Count = List.GetCount();
  const auto Taken = static_cast<std::int32_t>(Snapshots.size());
  if (Count < Taken) return Build(List);
  for (std::int32_t Index = 0; Index < Taken; ++Index) {
    if (List.Get(Index) != Snapshots[static_cast<std::size_t>(Index)].Model) return Build(List);
    Update(Index);
  }
  TakeAppended(List);
}

void TCollisionSweep::TakeAppended(const TModelList& List) {
  const std::int32_t Count = List.GetCount();
  const auto Taken = static_cast<std::int32_t>(Snapshots.size());
  if (Count < Taken) return Build(List);
  for (std::int32_t Index = Taken; Index < Count; ++Index) {
    Snapshots.push_back(Take(*List.Get(Index)));
    Snapshots.back().Loose = true;
    Loose.push_back(Index);
  }
  if (Loose.size() > LooseLimit(Snapshots.size())) Build(List);
}

void TCollisionSweep::Refresh(const TModel& Model) {
  if (IndexByModel.empty()) return;  // nothing built yet
  for (std::size_t Slot = SlotOf(Model); IndexByModel[Slot].first; Slot = (Slot + 1) & (IndexByModel.size() - 1))
    if (IndexByModel[Slot].first == &Model) Update(IndexByModel[Slot].second);
  for (std::size_t Index = BuiltCount; Index < Snapshots.size(); ++Index)  // not in the index
    if (Snapshots[Index].Model == &Model) Update(static_cast<std::int32_t>(Index));
}

void TCollisionSweep::Update(std::int32_t Index) {
  TSnapshot& Snapshot = Snapshots[static_cast<std::size_t>(Index)];
  const TSnapshot Now = Take(*Snapshot.Model);
  if (Now.Active == Snapshot.Active && SameRect(Now.Rect, Snapshot.Rect)) return;
  Snapshot.Rect = Now.Rect;
  Snapshot.Active = Now.Active;
  if (Snapshot.Loose || (Now.Active && MoveInPlace(Snapshot.Sorted, Now.Rect))) return;
  Snapshot.Loose = true;
  Loose.push_back(Index);
}

// A model stopped at a wall moves a little: its entry can take the new rectangle where it is
// while the band, the order within it and the widest and tallest bounds all still hold.
bool TCollisionSweep::MoveInPlace(std::int32_t Position, const TRect4& Rect) {
  if (Position < 0 || !IsFinite(Rect) || !(Rect.X2 > Rect.X1 && Rect.Y2 > Rect.Y1) || Width(Rect) > WidestSorted ||
      Height(Rect) > TallestSorted)
    return false;
  const auto At = static_cast<std::size_t>(Position);
  TEntry& Entry = ByLeftEdge[At];
  if (BandOf(Rect.Y1) != Entry.Band) return false;
  const bool AfterPrevious = At == 0 || ByLeftEdge[At - 1].Band != Entry.Band || ByLeftEdge[At - 1].Rect.X1 <= Rect.X1;
  const bool BeforeNext = At + 1 == ByLeftEdge.size() || ByLeftEdge[At + 1].Band != Entry.Band || ByLeftEdge[At + 1].Rect.X1 >= Rect.X1;
  if (!AfterPrevious || !BeforeNext) return false;
  Entry.Rect = Rect;
  return true;
}

std::int32_t TCollisionSweep::FirstContact(const TRect4& Rect, std::int32_t From, std::int32_t To) const {
  std::int32_t First = FirstContactIn(Unsorted, 0, Unsorted.size(), Rect, From, To);
  if (!IsFinite(Rect)) {
    First = std::min(First, FirstContactIn(ByLeftEdge, 0, ByLeftEdge.size(), Rect, From, To));
  } else {
    // A model in contact starts below Rect's top and ends above its bottom, so it starts less than
    // the tallest height below it: only the bands from there up to the top can hold it. Within a
    // band, likewise, it starts left of Rect's right edge and less than the widest width left of it.
    const double LowestLeft = LowestStart(Rect.X1, WidestSorted);
    const std::int64_t LastBand = BandOf(Rect.Y2);
    auto Band = std::lower_bound(Bands.begin(), Bands.end(), std::pair{BandOf(LowestStart(Rect.Y1, TallestSorted)), std::size_t{0}});
    for (; Band != Bands.end() && Band->first <= LastBand; ++Band) {
      const auto BandBegin = ByLeftEdge.begin() + static_cast<std::ptrdiff_t>(Band->second);
      const auto BandEnd = Band + 1 == Bands.end() ? ByLeftEdge.end() : ByLeftEdge.begin() + static_cast<std::ptrdiff_t>((Band + 1)->second);
      const auto Start = std::partition_point(BandBegin, BandEnd, [=](const TEntry& Entry) { return double(Entry.Rect.X1) < LowestLeft; });
      const auto Stop = std::partition_point(Start, BandEnd, [&Rect](const TEntry& Entry) { return Entry.Rect.X1 < Rect.X2; });
      First = std::min(First, FirstContactIn(ByLeftEdge, static_cast<std::size_t>(Start - ByLeftEdge.begin()),
                                             static_cast<std::size_t>(Stop - ByLeftEdge.begin()), Rect, From, std::min(To, First)));
    }
  }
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
