// TSound: an instrument, one complete synthesizer voice that every note of the sound copies.
#pragma once

#include "audio/synth_voice.h"
#include "core/quor_component.h"

namespace quor {

class TSound : public TQuorComponent {
public:
  // Notes still queued for the sound keep a copy of its template.
  ~TSound() override;
  void DeclareProperties(TQuorPropertyList& List) override;

  // The properties are fields of the template; the running and derived fields stay 0, so every
  // note starts from zero phase, envelope state 0 and empty filter memory.
  TVoice Template;
};

} // namespace quor
