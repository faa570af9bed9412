// TMusic: the step sequencer's top: instruments, tracks played in parallel, and the tempo.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TNote;

class TMusic : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Updates the instruments (which does nothing for a sound).
  void Update() override;

  // From the beginning: step 0, every track at its first entry.
  void Start();
  // One frame of music time; a frame whose tempo-scaled time exceeds one step leaves it unchanged.
  void Advance(float DeltaTime);
  // Queues the note on channel 0, with its length in steps turned into seconds.
  void PlayNote(const TNote& Note);

  TQuorComponentList Instruments;  // the sounds that notes name by position
  TQuorComponentList Patterns;     // kept with the music, never read by it
  TQuorComponentList Tracks;
  float Tempo = 1.0f;  // one step lasts 0.25 / Tempo seconds

  std::int32_t Step = 0;
  float TimeToNextStep = 0;
  float StepScale = 0;  // 1 / Tempo as of the last advance; scales note lengths
};

} // namespace quor
