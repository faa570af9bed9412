// TTrack: track entries played one after another; a music plays all its tracks in parallel.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TMusic;
class TTrackEntry;

class TTrack : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  void Start(TMusic& Playing);
  // Starts the next entry once the current one has finished; silent for good after the last.
  void StepTrack();

  TQuorComponentList Entries;

  TMusic* Music = nullptr;
  TTrackEntry* CurrentEntry = nullptr;
  std::int32_t EntryIndex = 0;
  bool Finished = false;
};

} // namespace quor
