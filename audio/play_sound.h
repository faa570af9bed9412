// TPlaySound: the command that starts a note of a sound on a synthesizer channel.
#pragma once

#include "core/command.h"

namespace quor {

class TSound;

class TPlaySound : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Queues the note with the sound's own length; without a sound it does nothing.
  void Execute() override;

  TSound* Sound = nullptr;
  float NoteNr = 0;
  std::int32_t Channel = 0;  // 0-15
};

} // namespace quor
