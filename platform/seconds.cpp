// GetSeconds on SDL's performance counter.
#include "platform/seconds.h"

#include <SDL_timer.h>

#include <cstdint>

namespace quor {
namespace {
// Taken during start-up, so the clock counts from program start, not from the first frame.
const std::uint64_t StartCount = SDL_GetPerformanceCounter();
} // namespace

float GetSeconds() {
  const long double Ticks = static_cast<long double>(SDL_GetPerformanceCounter() - StartCount);
  return static_cast<float>(Ticks / static_cast<long double>(SDL_GetPerformanceFrequency()));
}

} // namespace quor
