// TNote: one step of a pattern, a note of one of the music's instruments or a rest.
#pragma once

#include "core/quor_component.h"

namespace quor {

class TNote : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  std::uint8_t NoteNr = 0;  // 0 is a rest
  std::uint8_t SoundIndex = 0;  // position in the music's Instruments
  float Length = 1.0f;  // steps
};

} // namespace quor
