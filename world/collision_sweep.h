// TCollisionSweep: a snapshot of one category's collidable models, sorted by left edge, that finds
// the first model in contact with a rectangle without walking the whole list.
#pragma once

#include "core/vector_types.h"
#include "world/model.h"

#include <vector>

namespace quor {

class TCollisionSweep {
public:
  // Snapshots the active models of List. The answers hold while nothing changes the models or the
  // list, that is until the next collision response runs.
  void Build(const TModelList& List);
  // The lowest list index at or after From of an active model whose rectangle overlaps Rect
  // (tested as RectsOverlap(Rect, its rectangle)), or -1.
  std::int32_t FirstContact(const TRect4& Rect, std::int32_t From) const;

private:
  struct TEntry {
    TRect4 Rect;
    std::int32_t Index;
  };
  static std::int32_t FirstContactIn(const std::vector<TEntry>& Entries, std::size_t Begin, std::size_t End,
                                     const TRect4& Rect, std::int32_t From);

  std::vector<TEntry> ByLeftEdge;  // finite rectangles of ordinary width
  double WidestSorted = 0;         // the widest of them
  // Rectangles the sort cannot bound (non-finite, or far wider than the rest): always tested.
  std::vector<TEntry> Unsorted;
};

} // namespace quor
