// Growth of the expression stack, up to its bound.
#include "expr/expression_stack.h"

#include "core/quor_array_list.h"
#include "platform/fatal_error.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace quor {

TExpressionStack::~TExpressionStack() {
  // The allocation starts at the Bottom cell, one before Cells, and only that pointer may be
  // freed.
  if (Cells) std::free(Cells - 1);
}

void TExpressionStack::Grow() {
  if (Capacity >= MaxCount)
    ShowFatalError("QuorArrayList bad index: expression code pushed more than " + std::to_string(MaxCount) +
                   " values without popping them");
  const std::int32_t NewCapacity = std::min(GrowCapacity(Capacity), MaxCount);
  TCell* const Storage = Cells ? Cells - 1 : nullptr;
  // realloc keeps the cells already pushed but may move them, so pointers into the old storage,
  // such as the run loop's Below and Limit, must be taken again. The extra cell is the Bottom one.
  auto* NewStorage =
      static_cast<TCell*>(std::realloc(Storage, sizeof(TCell) * (static_cast<std::size_t>(NewCapacity) + 1)));
  if (!NewStorage) FailOutOfMemory();
  NewStorage[0] = TCell{nullptr, 0.0f, TTag::Bottom};
  Cells = NewStorage + 1;
  Capacity = NewCapacity;
}

} // namespace quor
