// TStateBase: the base of application and model states and their entry, update and leave lists.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TStateBase : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  TQuorComponentList OnStart;
  TQuorComponentList OnUpdate;
  TQuorComponentList OnLeave;   // model states only
  TQuorComponentList SpareList; // read and owned, never run
};

} // namespace quor
