// TAnimatorWithTargetBase: an animator that writes one float element of some component's property.
#pragma once

#include "world/animators/animator_base.h"

namespace quor {

class TAnimatorWithTargetBase : public TAnimatorBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // The base Start, then Target resolved anew.
  void Start() override;

  TPropertyRef Target;

protected:
  // Straight into the target's storage, marking nothing changed; nothing when there is no target.
  void WriteTarget(float Value) const {
    if (TargetAddress) *TargetAddress = Value;
  }
  // The target's value; 0 when there is none.
  float ReadTarget() const { return TargetAddress ? *TargetAddress : 0.0f; }

private:
  // Run-time field: the target's storage, or none when Target names no float element of the
  // component's own properties.
  float* TargetAddress = nullptr;
};

} // namespace quor
