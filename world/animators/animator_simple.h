// TAnimatorSimple: a straight or smoothed ramp between two values, with reversal and repetition.
#pragma once

#include "world/animators/animator_with_target_base.h"

namespace quor {

class TAnimatorSimple : public TAnimatorWithTargetBase {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Writes the value at LocalTime of the current pass.
  void Animate() override;
  // Passes begin at BeginTime; an overrun pass starts the backward pass or the next cycle at
  // LocalTime 0. After the last cycle it stops but still animates once with the overrun time.
  bool CheckTime() override;
  // The inherited Start, then FromValue written at once and the first forward pass begun.
  void Start() override;

  float FromValue = 0;
  float ToValue = 0;
  TQuorBool Smooth = 0;
  TQuorBool AutoReverse = 0;
  std::int32_t RepeatCount = 0;  // extra cycles after the first

  // Run-time fields.
  float CycleStart = 0;  // ElapsedTime at which the current pass began
  bool Forward = true;
  std::int32_t Cycles = 0;  // cycles completed
};

} // namespace quor
