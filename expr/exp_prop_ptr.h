// TExpPropPtr: the instruction that pushes where a property cell is stored, for a following OpAssign.
#pragma once

#include "expr/exp_base.h"

namespace quor {

// Any property can be a target: float and integer cells take the 32 bits, a byte or boolean the low
// byte, and a store into a text, reference or list is dropped (see TCellWidth).
class TExpPropPtr : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  const TPropertyRef& GetTarget() const { return Target; }
  // Through Change, so that the machine resolves the reference again.
  void SetTarget(const TPropertyRef& Ref);

private:
  TPropertyRef Target;
};

} // namespace quor
