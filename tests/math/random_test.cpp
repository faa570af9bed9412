// The shared random generator: the fixed sequence from seed 0, the spread, and concurrent draws.
#include "math/random.h"
#include "tests/support/random_seed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace quor {
namespace {

TEST(Random, SequenceStartsFromSeedZero) {
  TRandomGenerator Generator;
  EXPECT_EQ(Generator.Next(), 0x1p-32f);
  EXPECT_EQ(Generator.Next(), 0.0313799381f);
  EXPECT_EQ(Generator.GetSeed(), 134775814u);
  EXPECT_EQ(Generator.Next(), 0.86104846f);
}

TEST(Random, SpreadDrawsFromTheProgramGenerator) {
  const test::TRandomSeedScope Seeded(2024);
  // 10 + (2 x 0.51299715 - 1) x 2, from the one draw the spread takes.
  EXPECT_EQ(RandomSpread(10, 2), 10.0519886f);
  EXPECT_EQ(RandomGenerator().GetSeed(), 2203305865u);
}

TEST(Random, ValuesStayBelowOne) {
  // The seed before 2^32 - 1: (2^32 - 2) times the multiplier's inverse modulo 2^32.
  std::uint32_t Inverse = 134775813u;
  for (int I = 0; I < 5; ++I) Inverse *= 2u - 134775813u * Inverse;
  TRandomGenerator Generator(0xFFFFFFFEu * Inverse);
  EXPECT_EQ(Generator.Next(), 0x1.fffffep-1f);  // 2^32 - 1 would round to 1 as a float
  EXPECT_EQ(Generator.GetSeed(), 0xFFFFFFFFu);
}

TEST(Random, ConcurrentDrawsTakeDistinctSteps) {
  TRandomGenerator Shared;
  constexpr int Draws = 20000;
  std::vector<float> First, Second;
  const auto Draw = [&Shared](std::vector<float>& Out) {
    for (int I = 0; I < Draws; ++I) Out.push_back(Shared.Next());
  };
  std::thread Other(Draw, std::ref(Second));
  Draw(First);
  Other.join();

  TRandomGenerator Replay;
  std::vector<float> Expected;
  for (int I = 0; I < 2 * Draws; ++I) Expected.push_back(Replay.Next());
  First.insert(First.end(), Second.begin(), Second.end());
  std::sort(First.begin(), First.end());
  std::sort(Expected.begin(), Expected.end());
  EXPECT_EQ(First, Expected);
  EXPECT_EQ(Shared.GetSeed(), Replay.GetSeed());
}

} // namespace
} // namespace quor
