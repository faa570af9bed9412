// A pattern's notes, handed to the synthesizer one per music step.
#include "audio/pattern.h"

#include "audio/music.h"
#include "audio/note.h"
#include "core/component_manager.h"

namespace quor {

// Hands a pattern's notes to the music in list order, at most one per music step, reading the
// clock through the pointer that Reset must have stored first.
QUOR_REGISTER_CLASS(TPattern);

void TPattern::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TPattern::Notes>("Notes", PropComponentList).ElementsOf<TNote>();
  List.AddProperty<&TPattern::Length>("Length", PropByte);
}

std::int32_t TPattern::StepCount() const { return static_cast<std::int32_t>(16u << (Length & 31u)); }

void TPattern::Reset(TMusic& Playing) {
  Music = &Playing;
  NoteIndex = 0;
  // Steps count from 0, so -1 matches none and the first call is not taken for a repeat.
  LastStep = -1;
  Finished = false;
}

void TPattern::StepPattern() {
  if (Music->Step == LastStep || Finished) return;
  // The list's end, not StepCount, finishes the pattern: two notes played in steps 0 and 1 set
  // Finished in step 2.
  if (NoteIndex >= Notes.GetCount()) {
    Finished = true;
    return;
  }
  const TNote& Note = static_cast<const TNote&>(*Notes.Get(NoteIndex));
  ++NoteIndex;
  if (Note.NoteNr != 0) Music->PlayNote(Note);
  LastStep = Music->Step;
}

} // namespace quor
