// TExpConstant: the instruction that pushes a constant.
#pragma once

#include "expr/exp_base.h"

namespace quor {

class TExpConstant : public TExpBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;

  float Constant = 0;
};

} // namespace quor
