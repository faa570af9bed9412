// TActivateThisModel: switches the current model's Active flag.
#pragma once

#include "core/command.h"

namespace quor {

class TActivateThisModel : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }

  TQuorBool Active = 0;
};

} // namespace quor
