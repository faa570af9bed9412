// Starting and stepping a track entry.
#include "audio/track_entry.h"

#include "audio/music.h"
#include "audio/pattern.h"
#include "core/component_manager.h"

namespace quor {

QUOR_REGISTER_CLASS(TTrackEntry, 63);

void TTrackEntry::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TTrackEntry::Pattern>("Pattern", PropComponentRef);
  List.AddProperty<&TTrackEntry::RepeatCount>("RepeatCount", PropInteger);
}

void TTrackEntry::Start(TMusic& Playing) {
  Music = &Playing;
  Finished = false;
  Repeats = 0;
  std::int32_t Steps = 16;
  if (Pattern) {
    Pattern->Reset(Playing);
    Steps = Pattern->StepCount();
  }
  EndStep = static_cast<std::int32_t>(std::int64_t(Music->Step) + std::int64_t(Steps) * (std::int64_t(RepeatCount) + 1));
}

void TTrackEntry::StepEntry() {
  if (Pattern) {
    Pattern->StepPattern();
    if (Pattern->Finished) {
      ++Repeats;
      if (Repeats <= RepeatCount) Pattern->Reset(*Music);
    }
  }
  if (Music->Step >= EndStep) Finished = true;
}

} // namespace quor
