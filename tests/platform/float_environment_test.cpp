// Floating-point exceptions are masked for the whole process: faults become infinities and NaNs.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace quor {
namespace {

TEST(FloatEnvironment, FaultsYieldInfinitiesAndNaNsInsteadOfTrapping) {
  EXPECT_EQ(fegetexcept(), 0) << "no exception may trap";
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  volatile float Zero = 0.0f, Big = 3e38f;
  EXPECT_TRUE(std::isinf(1.0f / Zero));
  EXPECT_TRUE(std::isinf(Big * 10.0f));
  EXPECT_TRUE(std::isnan(Zero / Zero));
}

} // namespace
} // namespace quor
