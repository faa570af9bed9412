// Simplex noise: known values, the truncating cell lookup, the two-dimensional slice, extreme inputs.
#include "math/noise.h"
#include "tests/math/noise_reference.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace quor {
namespace {

TEST(Noise, KnownValues) {
  EXPECT_EQ(Noise3(0, 0, 0), 0);
  EXPECT_NEAR(Noise3(0.5f, 0.25f, 0.125f), 0.091869, 1e-6);
  EXPECT_NEAR(Noise3(1.3f, 2.7f, 0.4f), 0.059585, 1e-6);
  // Depends on truncating the skewed coordinate toward zero rather than flooring it.
  EXPECT_NEAR(Noise3(-0.5f, 0.25f, 0.125f), -0.015370, 1e-6);
}

TEST(Noise, TwoDimensionsAreTheZSliceBitForBit) {
  for (float X = -3.1f; X < 3; X += 0.37f)
    for (float Y = -2.3f; Y < 2; Y += 0.41f)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(Noise2(X, Y)), std::bit_cast<std::uint32_t>(Noise3(X, Y, 0)));
}

TEST(Noise, HugeInputsStayFiniteAndNaNGivesNaN) {
  EXPECT_TRUE(std::isfinite(Noise3(3e9f, -3e9f, 1e30f)));
  // A NaN on any axis once made both corner choices pick the same axis (an index outside the
  // offsets, which the clang sanitizer build reports).
  const float NaN = std::nanf("");
  const float Cases[][3] = {{NaN, 0, 0}, {0, NaN, 0}, {0, 0, NaN}, {0.5f, 2, NaN}, {NaN, NaN, NaN}};
  for (const auto& Case : Cases)
    EXPECT_TRUE(std::isnan(Noise3(Case[0], Case[1], Case[2]))) << Case[0] << " " << Case[1] << " " << Case[2];
  EXPECT_TRUE(std::isnan(Noise2(0, NaN)));
}

// The engine's noise looks its hashes up in tables and selects instead of branching: the same bits as
// the plain form for points in and around the first cells, far out, and of any bit pattern.
TEST(Noise, IsThePlainFormBitForBit) {
  std::mt19937 Draw(34);
  std::uniform_real_distribution<float> Near(-20, 20), Far(-3e6f, 3e6f);
  const auto AnyBits = [&Draw] { return std::bit_cast<float>(static_cast<std::uint32_t>(Draw())); };
  int Differences = 0;
  const auto Compare = [&Differences](float X, float Y, float Z) {
    const std::uint32_t Fast = std::bit_cast<std::uint32_t>(Noise3(X, Y, Z));
    const std::uint32_t Plain = std::bit_cast<std::uint32_t>(test::ReferenceNoise3(X, Y, Z));
    if (Fast != Plain && ++Differences <= 5) ADD_FAILURE() << X << " " << Y << " " << Z << ": " << Fast << " != " << Plain;
  };
  for (int I = 0; I < 100000; ++I) {
    Compare(Near(Draw), Near(Draw), Near(Draw));
    Compare(Far(Draw), Far(Draw), Near(Draw));
    Compare(AnyBits(), AnyBits(), AnyBits());
  }
  EXPECT_EQ(Differences, 0);
}

} // namespace
} // namespace quor
