// TCondition: the two-way branch on the value an expression returns.
#pragma once

#include "core/command.h"

namespace quor {

class TCondition : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // OnTrue when the code returns neither 0 nor NaN, OnFalse otherwise. Empty code decides on the
  // value the last code run anywhere returned.
  void Execute() override;
  void Update() override;

  TQuorComponentList Expression;
  TQuorComponentList OnTrue;
  TQuorComponentList OnFalse;
};

} // namespace quor
