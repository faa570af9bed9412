// The arpeggio's alternation.
#include "world/animators/animator_arpeggio.h"

#include "core/component_manager.h"

#include <cmath>

namespace quor {

QUOR_REGISTER_CLASS(TAnimatorArpeggio);

namespace {
// In double, as the division is carried: 0.02 rounded to float would move the switching points.
constexpr double StepSeconds = 0.02;
} // namespace

void TAnimatorArpeggio::Start() {
  TAnimatorWithTargetBase::Start();
  SavedValue = ReadTarget();
}

void TAnimatorArpeggio::Animate() {
  // fmod keeps the parity right for step counts beyond any integer type.
  const bool Odd = std::fmod(std::trunc(double(LocalTime) / StepSeconds), 2.0) != 0;
  WriteTarget(SavedValue * (Odd ? 2.0f : 1.0f));
}

void TAnimatorArpeggio::Stop() {
  TAnimatorWithTargetBase::Stop();
  WriteTarget(SavedValue);
}

} // namespace quor
