// Ramps: passes, cycles and the eased interpolation.
#include "world/animators/animator_simple.h"

#include "core/component_manager.h"
#include "math/quor_math.h"

namespace quor {

QUOR_REGISTER_CLASS(TAnimatorSimple);

void TAnimatorSimple::DeclareProperties(TQuorPropertyList& List) {
  TAnimatorWithTargetBase::DeclareProperties(List);
  List.AddProperty<&TAnimatorSimple::FromValue>("FromValue", PropFloat);
  List.AddProperty<&TAnimatorSimple::ToValue>("ToValue", PropFloat);
  List.AddProperty<&TAnimatorSimple::Smooth>("Smooth", PropBoolean);
  List.AddProperty<&TAnimatorSimple::AutoReverse>("AutoReverse", PropBoolean);
  List.AddProperty<&TAnimatorSimple::RepeatCount>("RepeatCount", PropInteger);
}

void TAnimatorSimple::Start() {
  TAnimatorWithTargetBase::Start();
  WriteTarget(FromValue);
  Forward = true;
  CycleStart = BeginTime;
  Cycles = 0;
}

bool TAnimatorSimple::CheckTime() {
  const float Local = ElapsedTime - CycleStart;
  if (Local < 0) return false;
  if (Duration == 0) {
    // Passes without length: the animator ends at once on the value its last pass ends on.
    Forward = !AutoReverse;
    Stop();
    LocalTime = 0;
    return true;
  }
  if (Local <= Duration) {
    LocalTime = Local;
    return true;
  }
  if (Forward && AutoReverse) {
    Forward = false;
    CycleStart = ElapsedTime;
    LocalTime = 0;
    return true;
  }
  Cycles = Cycles + 1;
  if (Cycles > RepeatCount) {
    Stop();
    LocalTime = Local;
    return true;
  }
  Forward = true;
  CycleStart = ElapsedTime;
  LocalTime = 0;
  return true;
}

void TAnimatorSimple::Animate() {
  // A pass without length is over as soon as it begins.
  float T = Duration == 0 ? 1.0f : LocalTime / Duration;
  if (Smooth) T = T < 0.5f ? SmoothStep(0, 1, T) : 1 - SmoothStep(0, 1, 1 - T);
  if (!Forward) T = 1 - T;
  WriteTarget(FromValue + (ToValue - FromValue) * T);
}

} // namespace quor
