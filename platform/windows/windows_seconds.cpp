// GetSeconds on the performance counter.
#include "platform/seconds.h"
#include "platform/windows/win32.h"

namespace quor {
namespace {

LARGE_INTEGER ReadCounter() {
  LARGE_INTEGER Count;
  QueryPerformanceCounter(&Count);
  return Count;
}

LARGE_INTEGER ReadFrequency() {
  LARGE_INTEGER Frequency;
  QueryPerformanceFrequency(&Frequency);
  return Frequency;
}

// Taken during start-up, so the clock counts from program start, not from the first frame.
const LARGE_INTEGER StartCount = ReadCounter();
const LARGE_INTEGER CounterFrequency = ReadFrequency();

} // namespace

float GetSeconds() {
  const long double Ticks = static_cast<long double>(ReadCounter().QuadPart - StartCount.QuadPart);
  return static_cast<float>(Ticks / static_cast<long double>(CounterFrequency.QuadPart));
}

} // namespace quor
