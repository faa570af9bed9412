// TExpConstant: the instruction that pushes a constant.
#pragma once

#include "expr/exp_base.h"

namespace quor {

class TExpConstant : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  float Constant = 0;  // read at every execution: code may store into it
};

} // namespace quor
