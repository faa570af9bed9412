// Moving through a track's entries.
#include "audio/track.h"

#include "audio/track_entry.h"
#include "core/component_manager.h"

namespace quor {

// Walks the entries in order; Start must run before StepTrack, which hands the stored music to
// each entry it begins.
QUOR_REGISTER_CLASS(TTrack);

void TTrack::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TTrack::Entries>("Entries", PropComponentList).ElementsOf<TTrackEntry>();
}

void TTrack::Start(TMusic& Playing) {
  Music = &Playing;
  CurrentEntry = nullptr;
  EntryIndex = 0;
  Finished = false;
}

void TTrack::StepTrack() {
  if (!CurrentEntry || CurrentEntry->Finished) {
    // With an empty list the track finishes on its first step.
    if (EntryIndex >= Entries.GetCount()) {
      Finished = true;
      return;
    }
    CurrentEntry = static_cast<TTrackEntry*>(Entries.Get(EntryIndex));
    CurrentEntry->Start(*Music);
    ++EntryIndex;
  }
  // An entry begun above also takes its first step in this same call.
  CurrentEntry->StepEntry();
}

} // namespace quor
