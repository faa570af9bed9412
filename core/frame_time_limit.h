// A bound on the time the loops of one frame may take, for hosts where a frame that never ends
// takes more down with it than the game (the browser page: the playground's editor beside the
// game runs on the same thread). No bound unless one is set.
#pragma once

#include <cstdint>

namespace quor {

namespace frame_time_limit_detail {
extern std::int32_t StepsBeforeCheck;
void CheckFrameTime();
} // namespace frame_time_limit_detail

// Seconds a frame (or the start-up) may run its loops; 0, the default, is no bound.
void SetFrameTimeLimit(float Seconds);
// A frame, or the start-up, begins now.
void StartFrameTime();

// One step of a loop: a jump back in code, a Repeat's iteration. Every so many steps the clock is
// read; past the bound the program ends with a fatal error that names the endless loop.
inline void CountLoopStep() {
  if (--frame_time_limit_detail::StepsBeforeCheck <= 0) frame_time_limit_detail::CheckFrameTime();
}

} // namespace quor
