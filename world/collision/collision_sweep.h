// TCollisionSweep: a snapshot of one category's models, sorted by bands of the bottom edges of their
// collision rectangles and within a band by their left edges, that finds the first model in contact
// with a rectangle without walking the whole list.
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
  // Takes in the models appended to List since the snapshot, when nothing else in it changed.
  void TakeAppended(const TModelList& List);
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
    std::int32_t Sorted;  // its entry's position in the sorted index, or -1
  };
  struct TEntry {
    TRect4 Rect;
    std::int32_t Index;
    std::int64_t Band = 0;  // of the bottom edge, in the sorted index
  };

  static TSnapshot Take(const TModel& Model);
  // The median of Measure over the sorted index's rectangles.
  double MedianOf(double (*Measure)(const TRect4&));
  std::int64_t BandOf(double Y) const;
  std::size_t SlotOf(const TModel& Model) const;
  // Re-takes the snapshot at Index when the model changed.
  void Update(std::int32_t Index);
  bool MoveInPlace(std::int32_t Position, const TRect4& Rect);
  std::int32_t FirstContactIn(const std::vector<TEntry>& Entries, std::size_t Begin, std::size_t End,
                              const TRect4& Rect, std::int32_t From, std::int32_t To) const;

  std::vector<TSnapshot> Snapshots;  // by list index
  // Active, finite rectangles of ordinary width and height, by the band of their bottom edge and
  // within a band by their left edge.
  std::vector<TEntry> ByLeftEdge;
  std::vector<std::pair<std::int64_t, std::size_t>> Bands;  // each band and where it starts
  double BandHeight = 1;
  double WidestSorted = 0;   // the widest of them
  double TallestSorted = 0;  // the tallest of them
  // Active rectangles the sort cannot bound (non-finite, or far wider or taller than the rest):
  // always tested.
  std::vector<TEntry> Unsorted;
  std::vector<std::int32_t> Loose;
  // Where each model of the build stands in the list, by open addressing on its address (a model
  // listed twice has two slots); a power of two in size, at least twice the count.
  std::vector<std::pair<const TModel*, std::int32_t>> IndexByModel;
  std::size_t BuiltCount = 0;  // snapshots from here on were appended after the build
  // Scratch for the medians, kept so that a build every frame does not allocate.
  std::vector<double> Scratch;
};

} // namespace quor
