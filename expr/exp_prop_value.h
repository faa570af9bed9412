// TExpPropValue: the instruction that pushes the 32 bits of a property cell.
#pragma once

#include "expr/exp_base.h"

namespace quor {

// The bits are taken as a float whatever the property's type (see TCellWidth): an integer pushes its
// bit pattern.
class TExpPropValue : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  const TPropertyRef& GetSource() const { return Source; }
  // Through Change, so that the machine resolves the reference again.
  void SetSource(const TPropertyRef& Ref);

private:
  TPropertyRef Source;
};

} // namespace quor
