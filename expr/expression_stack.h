// TExpressionStack: the value stack of the expression machine; each cell holds a number or a store target.
#pragma once

#include "core/quor_array_list.h"
#include "expr/property_cell.h"

#include <cstdint>

namespace quor {

class TExpressionStack {
public:
  // Far above what compiled code needs (a code list holds at most 255 instructions, and compiled code
  // leaves the stack as it found it); only hand-written code that pushes without popping gets here.
  static constexpr std::int32_t MaxCount = 65536;

  constexpr TExpressionStack() = default;
  ~TExpressionStack();
  TExpressionStack(const TExpressionStack&) = delete;
  TExpressionStack& operator=(const TExpressionStack&) = delete;

  void PushFloat(float Value) { PushCell(TCell{Value, false, {}}); }
  // Only TExpPropPtr pushes store targets.
  void PushTarget(const TStoreTarget& Target) { PushCell(TCell{0.0f, true, Target}); }
  // An empty stack is "QuorArrayList bad index"; a store target where a number is wanted is fatal.
  float PopFloat() {
    const TCell& Cell = PopCell();
    if (Cell.HoldsTarget) FailAddressUsedAsNumber();
    return Cell.Value;
  }
  // A number where a store target is wanted is fatal: numbers never become addresses.
  TStoreTarget PopTarget() {
    const TCell& Cell = PopCell();
    if (!Cell.HoldsTarget) FailNumberUsedAsAddress();
    return Cell.Target;
  }

  // The machine never clears the stack; tools and tests use this to start from a known state after
  // code that ended in a fatal error.
  void Clear() { Count = 0; }

  std::int32_t GetCount() const { return Count; }
  std::int32_t GetCapacity() const { return Capacity; }

private:
  // A number, or (HoldsTarget set) the cell a following OpAssign stores into.
  struct TCell {
    float Value;
    bool HoldsTarget;
    TStoreTarget Target;
  };

  void PushCell(const TCell& Cell) {
    if (Count == Capacity) Grow();
    Cells[Count++] = Cell;
  }
  const TCell& PopCell() {
    if (Count <= 0) FailBadIndex();
    return Cells[--Count];
  }
  // Past MaxCount this is "QuorArrayList bad index".
  void Grow();
  [[noreturn]] static void FailAddressUsedAsNumber();
  [[noreturn]] static void FailNumberUsedAsAddress();

  TCell* Cells = nullptr;
  std::int32_t Capacity = 0;
  std::int32_t Count = 0;
};

} // namespace quor
