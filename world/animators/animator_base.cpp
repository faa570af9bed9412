// The time keeping shared by every animator.
#include "world/animators/animator_base.h"

#include "core/clock.h"

namespace quor {

// Keeps time for animators: each Update passes the frame's time to Advance, which adds it up, and
// CheckTime decides whether Animate runs.
void TAnimatorBase::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TAnimatorBase::Duration>("Duration", PropFloat);
  List.AddProperty<&TAnimatorBase::BeginTime>("BeginTime", PropFloat);
  List.AddProperty<&TAnimatorBase::AutoStart>("AutoStart", PropBoolean);
}

void TAnimatorBase::Update() { Advance(GetClock()->DeltaTime); }

bool TAnimatorBase::CheckTime() {
  const float Local = ElapsedTime - BeginTime;
  if (Local < 0) return false;
  // The end is inclusive: with BeginTime 1 and Duration 2, Animate runs from 1 to 3 elapsed
  // seconds.
  if (Duration == 0 || Local <= Duration) {
    LocalTime = Local;
    return true;
  }
  // The frame that passes the end does not animate, so the last value written comes from an
  // earlier frame.
  Stop();
  return false;
}

void TAnimatorBase::Advance(float DeltaTime) {
  if (IsActive) {
    ElapsedTime = ElapsedTime + DeltaTime;
    if (CheckTime()) Animate();
  } else if (AutoStart && !HasFinished) {
    // Time begins to count in the next frame.
    Start();
  }
}

void TAnimatorBase::Start() {
  HasFinished = false;
  ElapsedTime = 0;
  IsActive = true;
}

void TAnimatorBase::Stop() {
  IsActive = false;
  HasFinished = true;
}

} // namespace quor
