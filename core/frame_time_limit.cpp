// The clock behind CountLoopStep, read once in many steps so that loops stay as fast as without it.
#include "core/frame_time_limit.h"

#include "platform/fatal_error.h"
#include "platform/platform.h"

#include <cstdio>

namespace quor {
namespace {

constexpr std::int32_t StepsBetweenChecks = 1 << 16;
float Limit = 0;
float FrameStart = 0;

} // namespace

namespace frame_time_limit_detail {

std::int32_t StepsBeforeCheck = StepsBetweenChecks;

void CheckFrameTime() {
  StepsBeforeCheck = StepsBetweenChecks;
  if (Limit <= 0 || Platform().Seconds() - FrameStart <= Limit) return;
  char Seconds[32];
  std::snprintf(Seconds, sizeof Seconds, "%g", static_cast<double>(Limit));
  ShowFatalError(std::string("The game's code has looped for more than ") + Seconds +
                 " seconds in one frame: a while or a Repeat that never ends");
}

} // namespace frame_time_limit_detail

void SetFrameTimeLimit(float Seconds) { Limit = Seconds; }

void StartFrameTime() {
  if (Limit > 0) FrameStart = Platform().Seconds();
}

} // namespace quor
