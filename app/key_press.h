// TKeyPress: runs its list when one of its keys is held, at most once per repeat delay.
#pragma once

#include "core/command.h"

namespace quor {

class TKeyPress : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Only the first held key of Keys triggers, once per execution. Because the last trigger time
  // starts at 0, nothing triggers before RepeatDelay seconds of the clock have passed.
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }

  const char* Keys = nullptr;  // one character per key, in priority order; none never triggers
  float RepeatDelay = 0;
  TQuorComponentList OnPressed;  // not updated when the command is
  float KeyIndex = 0;            // runtime-only: position in Keys of the key that triggered last

private:
  float LastTriggerTime = 0;  // clock time of the last trigger; 0 in a new component and a clone
};

} // namespace quor
