// The frame clock and the holder of the running application's clock.
#include "core/clock.h"

#include "platform/platform.h"

namespace quor {
namespace {
// Advances frame time from the platform's seconds or from a count of fixed steps, both ending in
// Advance. The current clock is held as a plain pointer that is never deleted here.
TClock* CurrentClock = nullptr;
}

void TClock::Update() {
  if (FixedStep > 0) {
    ++FixedFrames;
    // Multiplying the count avoids the rounding error that repeated addition would build up.
    Advance(static_cast<float>(static_cast<double>(FixedFrames) * FixedStep), FixedStep);
    return;
  }
  const float Now = Platform().Seconds();
  Advance(Now, Now - LastTime);
}

void TClock::Advance(float Now, float Elapsed) {
  Time = Now;
  DeltaTime = Elapsed <= MaxDeltaTime ? Elapsed : MaxDeltaTime;
  LastTime = Now;
}

void TClock::UseFixedStep(float Step) {
  FixedStep = Step;
  FixedFrames = 0;
}

TClock* GetClock() { return CurrentClock; }
void SetClock(TClock* Clock) { CurrentClock = Clock; }

} // namespace quor
