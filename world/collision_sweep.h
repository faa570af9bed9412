// TCollisionSweep: a snapshot of one category's models, sorted by the left edges of their collision
// rectangles, that finds the first model in contact with a rectangle without walking the whole list.
#pragma once

#include "core/vector_types.h"
#include "world/model.h"

#include <utility>
#include <vector>

namespace quor {

class TCollisionSweep {
public:
  // Snapshots List: every model's rectangle and Active flag.
  void Build(const TModelList& List);
  // Brings the snapshot up to date after anything may have changed: models moved, resized,
  // switched on or off, or appended to List.
  void Revalidate(const TModelList& List);
  // Brings the snapshot up to date after only Model may have changed.
  void Refresh(const TModel& Model);
  // The lowest list index from From to To - 1 of an active model whose rectangle overlaps Rect (tested
  // as RectsOverlap(Rect, its rectangle)), or -1. Exact while the snapshot is up to date.
  std::int32_t FirstContact(const TRect4& Rect, std::int32_t From, std::int32_t To) const;

private:
  struct TSnapshot {
    const TModel* Model;
    TRect4 Rect;
    bool Active;
    bool Loose;  // changed or added since the build: tested from this snapshot, not the sorted index
  };
  struct TEntry {
    TRect4 Rect;
    std::int32_t Index;
  };

  static TSnapshot Take(const TModel& Model);
  // Re-takes the snapshot at Index when the model changed.
  void Update(std::int32_t Index);
  std::int32_t FirstContactIn(const std::vector<TEntry>& Entries, std::size_t Begin, std::size_t End,
                              const TRect4& Rect, std::int32_t From, std::int32_t To) const;

  std::vector<TSnapshot> Snapshots;  // by list index
  std::vector<TEntry> ByLeftEdge;    // active, finite rectangles of ordinary width
  double WidestSorted = 0;           // the widest of them
  // Active rectangles the sort cannot bound (non-finite, or far wider than the rest): always tested.
  std::vector<TEntry> Unsorted;
  std::vector<std::int32_t> Loose;
  std::vector<std::pair<const TModel*, std::int32_t>> IndexByModel;  // sorted
  // Scratch for the median width, kept so that a build every frame does not allocate.
  std::vector<double> Widths;
};

} // namespace quor
