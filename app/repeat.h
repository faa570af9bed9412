// TRepeat: the loop command, counted or driven by a while expression.
#pragma once

#include "core/command.h"

#include <cstdint>

namespace quor {

class TRepeat : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // With code in WhileExp: Iteration from 0, running OnIteration while the code returns neither 0
  // nor NaN (there is no iteration limit). Otherwise OnIteration RepeatCount times.
  void Execute() override;
  void Update() override;

  std::int32_t RepeatCount = 0;
  TQuorComponentList OnIteration;
  TQuorComponentList WhileExp;
  float Iteration = 0;  // runtime-only; the while form's iteration number, unchanged by the count form
};

} // namespace quor
