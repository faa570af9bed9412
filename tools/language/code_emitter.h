// TCodeEmitter: what code generation offers the helpers that write code for it (the inline functions).
#pragma once

#include "tools/language/code_instruction.h"

#include <functional>

namespace quor::tools {

class TCodeEmitter {
public:
  // Code that pushes one value.
  using TValueCode = std::function<void()>;

  virtual void Emit(const TCodeInstruction& Instruction) = 0;
  virtual int NewLabel() = 0;
  // The label stands for the index of the next instruction emitted.
  virtual void Place(int Label) = 0;
  virtual void Jump(TJumpKind Kind, int Label) = 0;

  // A cell is a constant instruction of the code whose value code stores and reads; where it is
  // placed, executing it pushes the value last stored.
  virtual int NewCell() = 0;
  virtual void PlaceCell(int Cell) = 0;
  virtual void StoreCell(int Cell, const TValueCode& Value) = 0;
  virtual void ReadCell(int Cell) = 0;

protected:
  ~TCodeEmitter() = default;
};

} // namespace quor::tools
