// TExpressionStack: the value stack of the expression machine; each cell holds a number or a store address.
#pragma once

#include "core/quor_array_list.h"

#include <cstdint>

namespace quor {

class TExpressionStack {
public:
  constexpr TExpressionStack() = default;
  ~TExpressionStack();
  TExpressionStack(const TExpressionStack&) = delete;
  TExpressionStack& operator=(const TExpressionStack&) = delete;

  void PushFloat(float Value) { PushCell(TCell{Value, nullptr}); }
  // Only TExpPropPtr pushes addresses, and only of 32-bit float cells.
  void PushAddress(float* Address) { PushCell(TCell{0.0f, Address}); }
  // An empty stack is "QuorArrayList bad index"; an address where a number is wanted is fatal.
  float PopFloat() {
    const TCell& Cell = PopCell();
    if (Cell.Address) FailAddressUsedAsNumber();
    return Cell.Value;
  }
  // A number where a store address is wanted is fatal: numbers never become addresses.
  float* PopAddress() {
    const TCell& Cell = PopCell();
    if (!Cell.Address) FailNumberUsedAsAddress();
    return Cell.Address;
  }

  // The machine never clears the stack; tools and tests use this to start from a known state after
  // code that ended in a fatal error.
  void Clear() { Count = 0; }

  std::int32_t GetCount() const { return Count; }
  std::int32_t GetCapacity() const { return Capacity; }

private:
  // A number, or (Address set) the cell a following OpAssign stores into.
  struct TCell {
    float Value;
    float* Address;
  };

  void PushCell(const TCell& Cell) {
    if (Count == Capacity) Grow();
    Cells[Count++] = Cell;
  }
  const TCell& PopCell() {
    if (Count <= 0) FailBadIndex();
    return Cells[--Count];
  }
  void Grow();
  [[noreturn]] static void FailAddressUsedAsNumber();
  [[noreturn]] static void FailNumberUsedAsAddress();

  TCell* Cells = nullptr;
  std::int32_t Capacity = 0;
  std::int32_t Count = 0;
};

} // namespace quor
