// Growth and the refusals of the expression stack.
#include "expr/expression_stack.h"

#include "platform/fatal_error.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace quor {

TExpressionStack::~TExpressionStack() { std::free(Cells); }

void TExpressionStack::Grow() {
  if (Capacity >= MaxCount)
    ShowFatalError("QuorArrayList bad index: expression code pushed more than " + std::to_string(MaxCount) +
                   " values without popping them");
  const std::int32_t NewCapacity = std::min(GrowCapacity(Capacity), MaxCount);
  auto* NewCells = static_cast<TCell*>(std::realloc(Cells, sizeof(TCell) * static_cast<std::size_t>(NewCapacity)));
  if (!NewCells) FailOutOfMemory();
  Cells = NewCells;
  Capacity = NewCapacity;
}

void TExpressionStack::FailAddressUsedAsNumber() {
  ShowFatalError("Expression code used a property address as a number");
}

void TExpressionStack::FailNumberUsedAsAddress() {
  ShowFatalError("Expression code stored through a number instead of a property address");
}

} // namespace quor
