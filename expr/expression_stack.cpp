// Growth and the refusals of the expression stack.
#include "expr/expression_stack.h"

#include "platform/fatal_error.h"

#include <cstdlib>

namespace quor {

TExpressionStack::~TExpressionStack() { std::free(Cells); }

void TExpressionStack::Grow() {
  const std::int32_t NewCapacity = GrowCapacity(Capacity);
  auto* NewCells = static_cast<TCell*>(std::realloc(Cells, sizeof(TCell) * static_cast<std::size_t>(NewCapacity)));
  if (!NewCells) ShowFatalError("Out of memory");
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
