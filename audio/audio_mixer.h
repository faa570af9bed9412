// TAudioMixer: the synthesizer's channel and global LFO settings as properties, the same for every mixer.
#pragma once

#include "core/quor_component.h"

namespace quor {

// Stores nothing itself: each property is bound to the program synthesizer's settings, so every
// mixer reads and writes the same cells, and a property absent from project data keeps the
// current value.
class TAudioMixer : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
};

} // namespace quor
