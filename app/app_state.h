// TAppState: an application state, whose lists run while it is current and which can freeze models and collisions.
#pragma once

#include "core/state_base.h"

namespace quor {

// OnStart runs when the state becomes current, OnUpdate every frame while it is; its OnLeave
// and SpareList are never run.
class TAppState : public TStateBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  TQuorBool ModelUpdatesEnabled = 0;
  TQuorBool CollisionsEnabled = 0;
};

} // namespace quor
