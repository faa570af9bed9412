// The shared random generator; the main thread and the mixing thread both draw from it.
#include "math/random.h"

namespace quor {
namespace {

constexpr std::uint32_t NextSeed(std::uint32_t Seed) { return Seed * 134775813u + 1u; }

// The largest float below 1: the 2^7 seeds nearest 2^32 would otherwise round up to 1.
constexpr float LargestBelowOne = 0x1.fffffep-1f;

constinit TRandomGenerator ProgramGenerator;

} // namespace

float TRandomGenerator::Next() {
  std::uint32_t Old = Seed.load(std::memory_order_relaxed);
  while (!Seed.compare_exchange_weak(Old, NextSeed(Old), std::memory_order_relaxed)) {
  }
  const float Value = static_cast<float>(NextSeed(Old)) * 0x1p-32f;
  return Value < 1.0f ? Value : LargestBelowOne;
}

TRandomGenerator& RandomGenerator() { return ProgramGenerator; }

float RandomSpread(TRandomGenerator& Generator, float Base, float Spread) {
  const float R = Generator.Next();
  return static_cast<float>((double(R) * 2.0 - 1.0) * Spread + Base);
}

} // namespace quor
