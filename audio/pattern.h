// TPattern: a sequence of notes, one per step, lasting 16, 32, 64 ... steps.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TMusic;

class TPattern : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  // The step count: 16 shifted left by the low five bits of Length.
  std::int32_t StepCount() const;
  void Reset(TMusic& Playing);
  // Plays the next note once per music step; a reset pattern plays at its next call.
  void StepPattern();

  TQuorComponentList Notes;
  std::uint8_t Length = 0;

  TMusic* Music = nullptr;
  bool Finished = false;
  std::int32_t NoteIndex = 0;
  std::int32_t LastStep = -1;
};

} // namespace quor
