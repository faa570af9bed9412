// Playing a sound from a command list.
#include "audio/play_sound.h"

#include "audio/sound.h"
#include "audio/synthesizer.h"
#include "core/component_manager.h"

namespace quor {

// Queues one note of the chosen sound each time the command executes.
QUOR_REGISTER_CLASS(TPlaySound);

void TPlaySound::DeclareProperties(TQuorPropertyList& List) {
  TCommand::DeclareProperties(List);
  List.AddProperty<&TPlaySound::Sound>("Sound", PropComponentRef);
  List.AddProperty<&TPlaySound::NoteNr>("NoteNr", PropFloat);
  List.AddProperty<&TPlaySound::Channel>("Channel", PropInteger);
}

void TPlaySound::Execute() {
  // The queue holds the template's address, so changes made before the note starts are still
  // heard. Length 0 makes StartNote keep the template's own Length.
  if (Sound) Synthesizer().EmitNote(Sound->Template, Channel, NoteNr, 0.0f);
}

} // namespace quor
