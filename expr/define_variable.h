// TDefineVariable: a named variable of expression code, one float cell that only code and other writers change.
#pragma once

#include "core/quor_component.h"

namespace quor {

class TDefineVariable : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  float Value = 0;  // runtime-only: 0 when read and in a clone
};

} // namespace quor
