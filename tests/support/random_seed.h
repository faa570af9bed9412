// Test helper: the program's random generator at a chosen seed for a scope.
#pragma once

#include "math/random.h"

#include <cstdint>

namespace quor::test {

// Restarts the program's generator from Seed, so that what it draws is known; afterwards the
// generator goes on from where it was before the scope.
class TRandomSeedScope {
public:
  explicit TRandomSeedScope(std::uint32_t Seed) : Saved(RandomGenerator().GetSeed()) { RandomGenerator().Restart(Seed); }
  ~TRandomSeedScope() { RandomGenerator().Restart(Saved); }
  TRandomSeedScope(const TRandomSeedScope&) = delete;
  TRandomSeedScope& operator=(const TRandomSeedScope&) = delete;

private:
  const std::uint32_t Saved;
};

} // namespace quor::test
