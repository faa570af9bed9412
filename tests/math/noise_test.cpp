// Simplex noise: known values, the truncating cell lookup, the two-dimensional slice, extreme inputs.
#include "math/noise.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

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

} // namespace
} // namespace quor
