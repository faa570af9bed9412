// TSetAppState: the command that makes an application state current and runs its OnStart.
#pragma once

#include "core/command.h"

namespace quor {

class TAppState;

class TSetAppState : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // The state that was current before runs none of its lists; setting the current state
  // again runs its OnStart again.
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }

  TAppState* State = nullptr;
};

} // namespace quor
