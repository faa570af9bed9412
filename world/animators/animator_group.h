// TAnimatorGroup: runs its member animators together and runs commands when it stops.
#pragma once

#include "world/animators/animator_base.h"

namespace quor {

class TAnimatorGroup : public TAnimatorBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Its own time, then every member's, also while its BeginTime delay runs. With Duration 0 it
  // stops once every member (at least one) has finished.
  void Advance(float DeltaTime) override;
  // Itself, then every member in order.
  void Start() override;
  // Itself, then every member in order, then OnStop.
  void Stop() override;

  TQuorComponentList Members;
  TQuorComponentList OnStop;
};

} // namespace quor
