// TQuorParentComponent: a component that only groups others; the project's root is one.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TQuorParentComponent : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Update of each child in order, never Execute.
  void Update() override;

  TQuorComponentList Children;
};

} // namespace quor
