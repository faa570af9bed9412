// TDefineConstant: a named constant of expression code, read from the project.
#pragma once

#include "core/quor_component.h"

namespace quor {

class TDefineConstant : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  float Value = 0;
};

} // namespace quor
