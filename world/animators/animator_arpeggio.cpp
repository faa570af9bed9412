// The arpeggio's alternation.
#include "world/animators/animator_arpeggio.h"

#include "core/component_manager.h"

#include <cmath>

namespace quor {

QUOR_REGISTER_CLASS(TAnimatorArpeggio, 25);

namespace {
constexpr float StepSeconds = 0.02f;
}

void TAnimatorArpeggio::Start() {
  TAnimatorWithTargetBase::Start();
  SavedValue = ReadTarget();
}

void TAnimatorArpeggio::Animate() {
  // fmod keeps the parity right for step counts beyond any integer type.
  const bool Odd = std::fmod(std::trunc(LocalTime / StepSeconds), 2.0f) != 0;
  WriteTarget(SavedValue * (Odd ? 2.0f : 1.0f));
}

void TAnimatorArpeggio::Stop() {
  TAnimatorWithTargetBase::Stop();
  WriteTarget(SavedValue);
}

} // namespace quor
