// Test helper: counts the allocations that threads other than the counting one make with operator new.
#pragma once

#include <cstdint>

namespace quor::test {

// False in sanitizer builds, whose runtimes own operator new: nothing is counted there.
bool CanCountAllocations();
// From now on, every operator new on another thread than the calling one is counted.
void StartCountingOffThreadAllocations();
// Stops counting; the number counted since the start.
std::int64_t StopCountingOffThreadAllocations();

} // namespace quor::test
