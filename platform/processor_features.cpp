// Processor features, read once from CPUID and the operating system's saved-state mask.
#include "platform/processor_features.h"

#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>  // __get_cpuid, __get_cpuid_count, bit_AVX, bit_AVX2, bit_OSXSAVE
#endif

namespace quor {

#if defined(__x86_64__) || defined(__i386__)
namespace {

// XCR0: the register sets the operating system saves; bit 1 is the SSE state, bit 2 the upper
// halves of the AVX registers.
std::uint64_t SavedRegisterSets() {
  std::uint32_t Low = 0, High = 0;
  asm volatile("xgetbv" : "=a"(Low), "=d"(High) : "c"(0));
  return (std::uint64_t(High) << 32) | Low;
}

} // namespace

bool ProcessorHasAvx2() {
  unsigned A = 0, B = 0, C = 0, D = 0;
  if (!__get_cpuid(1, &A, &B, &C, &D) || !(C & bit_OSXSAVE) || !(C & bit_AVX)) return false;
  constexpr std::uint64_t SseAndAvxState = 0x6;
  if ((SavedRegisterSets() & SseAndAvxState) != SseAndAvxState) return false;
  return __get_cpuid_count(7, 0, &A, &B, &C, &D) && (B & bit_AVX2);
}
#else
bool ProcessorHasAvx2() { return false; }
#endif

} // namespace quor
