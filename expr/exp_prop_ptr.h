// TExpPropPtr: the instruction that pushes where a property cell is stored, for a following OpAssign.
#pragma once

#include "expr/exp_base.h"
#include "expr/property_cell.h"

namespace quor {

class TExpPropPtr : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Any property can be a target: float and integer cells take the 32 bits, a byte or boolean the low
  // byte, and a store into a text, reference or list is dropped.
  void Execute() override;

  TPropertyRef Target;

private:
  TPropertyCell Cell;
};

} // namespace quor
