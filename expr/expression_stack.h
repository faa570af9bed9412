// TExpressionStack: the value stack of the expression machine; each cell holds a number or a store target.
#pragma once

#include "expr/property_cell.h"

#include <cstdint>

namespace quor {

class TExpressionStack {
public:
  // Far above what compiled code needs (a code list holds at most 255 instructions, and compiled code
  // leaves the stack as it found it); only hand-written code that pushes without popping gets here.
  static constexpr std::int32_t MaxCount = 65536;

  enum class TTag : std::uint8_t {
    Bottom,  // below the first cell, so that the run loop tells an empty stack by the tag alone
    Number,
    // The cell a following OpAssign stores into, by its width.
    TargetWord,
    TargetByte,
    TargetNone,
  };
  static constexpr TTag TargetTag(TCellWidth Width) {
    return static_cast<TTag>(static_cast<int>(TTag::TargetWord) + static_cast<int>(Width));
  }
  static constexpr TCellWidth TargetWidth(TTag Tag) {
    return static_cast<TCellWidth>(static_cast<int>(Tag) - static_cast<int>(TTag::TargetWord));
  }
  struct TCell {
    void* Address;  // targets
    float Value;    // numbers
    TTag Tag;
  };

  constexpr TExpressionStack() = default;
  ~TExpressionStack();
  TExpressionStack(const TExpressionStack&) = delete;
  TExpressionStack& operator=(const TExpressionStack&) = delete;

  // The machine never clears the stack; tools and tests use this to start from a known state after
  // code that ended in a fatal error.
  void Clear() { Count = 0; }

  std::int32_t GetCount() const { return Count; }
  std::int32_t GetCapacity() const { return Capacity; }

  // For the machine's run loop, which keeps the top cell in registers while it runs. Once the stack
  // has storage (GetCapacity() > 0), GetCells()[-1] is a Bottom cell.
  TCell* GetCells() const { return Cells; }
  void SetCount(std::int32_t NewCount) { Count = NewCount; }
  // Room for at least one more cell; past MaxCount "QuorArrayList bad index".
  void Grow();

private:
  TCell* Cells = nullptr;  // one past the Bottom cell at the start of the storage
  std::int32_t Capacity = 0;
  std::int32_t Count = 0;
};

} // namespace quor
