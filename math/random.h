// The random generator: a 32-bit linear congruential sequence from seed 0, one shared by the whole program.
#pragma once

#include <atomic>
#include <cstdint>

namespace quor {

// seed := seed x 134775813 + 1 (mod 2^32), value := seed x 2^-32. The seed advances atomically, so
// threads drawing at once each take a distinct step of the one sequence.
class TRandomGenerator {
public:
  constexpr explicit TRandomGenerator(std::uint32_t StartSeed = 0) : Seed(StartSeed) {}
  // The next value in [0, 1).
  float Next();
  std::uint32_t GetSeed() const { return Seed.load(std::memory_order_relaxed); }
  // Goes on from Seed. The program's generator is never restarted; tests use it to replay a known
  // stretch of the sequence.
  void Restart(std::uint32_t NewSeed) { Seed.store(NewSeed, std::memory_order_relaxed); }

private:
  std::atomic<std::uint32_t> Seed;
};

// The program's generator: starts at 0 and is never reseeded, so random values repeat from run to run.
TRandomGenerator& RandomGenerator();

inline float Random() { return RandomGenerator().Next(); }
// Base + (2 x Random - 1) x Spread: in [Base - Spread, Base + Spread) for a positive Spread.
float RandomSpread(TRandomGenerator& Generator, float Base, float Spread);
inline float RandomSpread(float Base, float Spread) { return RandomSpread(RandomGenerator(), Base, Spread); }

} // namespace quor
