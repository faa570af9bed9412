// TListedPosition: a model's position with its index in a list, and putting such entries in list order.
#pragma once

#include "core/vector_types.h"

#include <cstdint>
#include <vector>

namespace quor {

struct TListedPosition {
  TVector3 Position;
  std::int32_t Index;  // not negative, each at most once
};

// Ascending Index; Scratch is working storage, kept so that its capacity serves the next call.
void SortByIndex(std::vector<TListedPosition>& Entries, std::vector<TListedPosition>& Scratch);

} // namespace quor
