// The sorted snapshot behind the collision broad phase.
#include "world/collision_sweep.h"

#include "world/collision_rect.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quor {
namespace {

// Rectangles this many times wider than the median go unsorted, so that one wall does not widen
// every query to the whole scene.
constexpr double WideFactor = 8.0;

bool IsFinite(const TRect4& Rect) {
  return std::isfinite(Rect.X1) && std::isfinite(Rect.Y1) && std::isfinite(Rect.X2) && std::isfinite(Rect.Y2);
}

double Width(const TRect4& Rect) { return double(Rect.X2) - double(Rect.X1); }

} // namespace

void TCollisionSweep::Build(const TModelList& List) {
  ByLeftEdge.clear();
  Unsorted.clear();
  const std::int32_t Count = List.GetCount();
  for (std::int32_t Index = 0; Index < Count; ++Index) {
    const TModel& Model = *List.Get(Index);
    if (!Model.Active) continue;
    const TRect4 Rect = GetCollisionRect(Model);
    if (!IsFinite(Rect))
      Unsorted.push_back({Rect, Index});
    else if (Rect.X2 > Rect.X1 && Rect.Y2 > Rect.Y1)  // a finite rectangle without area meets nothing
      ByLeftEdge.push_back({Rect, Index});
  }
  if (ByLeftEdge.empty()) return;

  std::vector<double> Widths;
  Widths.reserve(ByLeftEdge.size());
  for (const TEntry& Entry : ByLeftEdge) Widths.push_back(Width(Entry.Rect));
  const auto Middle = Widths.begin() + static_cast<std::ptrdiff_t>(Widths.size() / 2);
  std::nth_element(Widths.begin(), Middle, Widths.end());
  const double WideLimit = *Middle * WideFactor;
  const auto Wide = std::stable_partition(ByLeftEdge.begin(), ByLeftEdge.end(),
                                          [WideLimit](const TEntry& Entry) { return Width(Entry.Rect) <= WideLimit; });
  Unsorted.insert(Unsorted.end(), Wide, ByLeftEdge.end());
  ByLeftEdge.erase(Wide, ByLeftEdge.end());

  std::sort(ByLeftEdge.begin(), ByLeftEdge.end(), [](const TEntry& P, const TEntry& Q) { return P.Rect.X1 < Q.Rect.X1; });
  WidestSorted = 0;
  for (const TEntry& Entry : ByLeftEdge) WidestSorted = std::max(WidestSorted, Width(Entry.Rect));
}

std::int32_t TCollisionSweep::FirstContact(const TRect4& Rect, std::int32_t From) const {
  std::size_t Begin = 0;
  std::size_t End = ByLeftEdge.size();
  if (IsFinite(Rect)) {
    // A model in contact starts left of Rect's right edge and ends right of its left edge, so it
    // starts less than the widest width left of it. The slack covers rounding of this bound.
    const double Left = double(Rect.X1);
    const double Lowest = Left - WidestSorted * (1 + 1e-9) - std::abs(Left) * 1e-12 - 1e-300;
    Begin = static_cast<std::size_t>(
        std::partition_point(ByLeftEdge.begin(), ByLeftEdge.end(),
                             [Lowest](const TEntry& Entry) { return double(Entry.Rect.X1) < Lowest; }) -
        ByLeftEdge.begin());
    End = static_cast<std::size_t>(
        std::partition_point(ByLeftEdge.begin() + static_cast<std::ptrdiff_t>(Begin), ByLeftEdge.end(),
                             [&Rect](const TEntry& Entry) { return Entry.Rect.X1 < Rect.X2; }) -
        ByLeftEdge.begin());
  }
  const std::int32_t Sorted = FirstContactIn(ByLeftEdge, Begin, End, Rect, From);
  const std::int32_t Other = FirstContactIn(Unsorted, 0, Unsorted.size(), Rect, From);
  const std::int32_t First = std::min(Sorted, Other);
  return First == INT_MAX ? -1 : First;
}

std::int32_t TCollisionSweep::FirstContactIn(const std::vector<TEntry>& Entries, std::size_t Begin, std::size_t End,
                                             const TRect4& Rect, std::int32_t From) {
  std::int32_t First = INT_MAX;
  for (std::size_t I = Begin; I < End; ++I) {
    const TEntry& Entry = Entries[I];
    if (Entry.Index >= From && Entry.Index < First && RectsOverlap(Rect, Entry.Rect)) First = Entry.Index;
  }
  return First;
}

} // namespace quor
