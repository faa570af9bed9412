// TTrackEntry: a pattern played a number of times within a track, for a fixed number of steps.
#pragma once

#include "core/quor_component.h"

namespace quor {

class TMusic;
class TPattern;

class TTrackEntry : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  void Start(TMusic& Playing);
  // Its end is fixed by EndStep, whatever the number of notes: extra notes are cut off there.
  void StepEntry();

  TPattern* Pattern = nullptr;  // none: 16 silent steps per repetition
  std::int32_t RepeatCount = 0;

  TMusic* Music = nullptr;
  bool Finished = false;
  std::int32_t Repeats = 0;
  std::int32_t EndStep = 0;
};

} // namespace quor
