// The note's properties.
#include "audio/note.h"

#include "core/component_manager.h"

namespace quor {

// Declares a note's three stored fields as properties, with one step as the declared default
// length.
QUOR_REGISTER_CLASS(TNote);

void TNote::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TNote::NoteNr>("NoteNr", PropByte);
  List.AddProperty<&TNote::SoundIndex>("SoundIndex", PropByte);
  List.AddProperty<&TNote::Length>("Length", PropFloat).Default(1.0f);
}

} // namespace quor
