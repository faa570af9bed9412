// TAnimatorArpeggio: switches its target between its value at Start and twice that value every 20 ms.
#pragma once

#include "world/animators/animator_with_target_base.h"

namespace quor {

class TAnimatorArpeggio : public TAnimatorWithTargetBase {
public:
  void Animate() override;
  // The inherited Start, then the target's current value saved.
  void Start() override;
  // The base Stop, then the saved value written back.
  void Stop() override;

  // Run-time field.
  float SavedValue = 0;
};

} // namespace quor
