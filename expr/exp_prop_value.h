// TExpPropValue: the instruction that pushes the 32 bits of a property cell.
#pragma once

#include "expr/exp_base.h"
#include "expr/property_cell.h"

namespace quor {

class TExpPropValue : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // The bits are taken as a float whatever the property's type: an integer pushes its bit pattern.
  void Execute() override;

  TPropertyRef Source;

private:
  TPropertyCell Cell;
};

} // namespace quor
