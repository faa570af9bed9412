// TExpPropPtr: the instruction that pushes the address of a float property cell for a following OpAssign.
#pragma once

#include "expr/exp_base.h"
#include "expr/property_cell.h"

namespace quor {

class TExpPropPtr : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Only 32-bit float cells (a float or scalar, an element of a vector, colour or rectangle) can be
  // targets; any other property is a fatal error, so no store ever reaches it.
  void Execute() override;

  TPropertyRef Target;

private:
  TPropertyCell Cell;
};

} // namespace quor
