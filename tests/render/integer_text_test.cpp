// The digits a number is drawn as: truncated toward zero, signed, clamped to 32 bits, NaN as 0.
#include "render/integer_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace quor {
namespace {

TEST(IntegerText, TruncatesTowardZeroWithASignAndClampsTo32Bits) {
  const struct {
    float Value;
    const char* Text;
  } Cases[] = {
      {0.0f, "0"},
      {0.3f, "0"},
      {907.9f, "907"},
      {42.9f, "42"},
      {-0.7f, "0"},
      {-5.5f, "-5"},
      {2147483520.0f, "2147483520"},
      {3e9f, "2147483647"},
      {-3e9f, "-2147483648"},
      {std::numeric_limits<float>::infinity(), "2147483647"},
      {-std::numeric_limits<float>::infinity(), "-2147483648"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(IntegerText(Case.Value), Case.Text) << Case.Value;
}

} // namespace
} // namespace quor
