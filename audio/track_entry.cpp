// Starting and stepping a track entry.
#include "audio/track_entry.h"

#include "audio/music.h"
#include "audio/pattern.h"
#include "core/component_manager.h"

#include <algorithm>
#include <limits>

namespace quor {

QUOR_REGISTER_CLASS(TTrackEntry);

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
  // A count that means "for ever" would wrap around the 32-bit step counter and end the entry at
  // once; it ends at the last step the counter reaches instead.
  const std::int64_t End = std::int64_t(Music->Step) + std::int64_t(Steps) * (std::int64_t(RepeatCount) + 1);
  EndStep = static_cast<std::int32_t>(std::min<std::int64_t>(End, std::numeric_limits<std::int32_t>::max()));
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
