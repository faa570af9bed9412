// TQuorExpression: the command that runs a code list.
#pragma once

#include "core/command.h"

namespace quor {

class TQuorExpression : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;

  TQuorComponentList Expression;
};

} // namespace quor
