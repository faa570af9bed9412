// Vector and scalar math: the stated 32-bit roundings, the edge rules of Clamp, SmoothStep and Power.
#include "math/quor_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor {
namespace {

// Checks the vector and scalar helpers against worked values, mostly with exact comparison, so a
// change in rounding or in the order of tests shows up. The cases gather at the edges: zero
// length, output written over input, limits given the wrong way round, NaN, and exponents at the
// ends of the integer range.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(QuorMath, NormalizeRoundsLengthAndFactorTo32Bits) {
  // A zero vector has no direction and must stay zero rather than become NaN from a division by
  // its length.
  TVector3 Zero{};
  VecNormalize(Zero);
  EXPECT_EQ(Zero, (TVector3{0, 0, 0}));

  TVector3 V{3, 0, 4};
  VecNormalize(V);
  EXPECT_EQ(V, (TVector3{0.6f, 0, 0.8f}));

  // Dividing by the exact length would give 0x1.c260dcp-2 for x: the rounded factor decides.
  TVector3 W{0x1.90adf8p+6f, 0x1.518fcp+2f, 0x1.98f156p+7f};
  VecNormalize(W);
  EXPECT_EQ(W, (TVector3{0x1.c260dep-2f, 0x1.7b6e7p-6f, 0x1.cbaa9ep-1f}));
}

TEST(QuorMath, ClampLengthCopiesAtTheLimitAndScalesAbove) {
  const TVector3 V{3, 0, 4};
  TVector3 Out;
  VecClampLength(V, Out, 5);
  EXPECT_EQ(Out, V);
  // The length is 5, so a limit of 2.5 halves each component.
  VecClampLength(V, Out, 2.5f);
  EXPECT_EQ(Out, (TVector3{1.5f, 0, 2}));
  TVector3 InPlace = V;
  VecClampLength(InPlace, InPlace, 2.5f);
  EXPECT_EQ(InPlace, (TVector3{1.5f, 0, 2}));
}

TEST(QuorMath, VectorOperationsWorkInPlace) {
  TVector3 A{1, 2, 3};
  VecAdd(A, A, A);
  EXPECT_EQ(A, (TVector3{2, 4, 6}));
  // Here the output is the second operand's neighbour A itself: {2, 4, 6} less one is {1, 3, 5},
  // which doubles to {2, 6, 10}.
  VecSub(A, TVector3{1, 1, 1}, A);
  VecScale(A, A, 2);
  EXPECT_EQ(A, (TVector3{2, 6, 10}));
  VecDivScalar(A, A, 2);
  VecMultiply(A, TVector3{2, 0.5f, -1});
  EXPECT_EQ(A, (TVector3{2, 1.5f, -5}));
  EXPECT_EQ(VecDot(A, TVector3{1, 2, 3}), 2 + 3 - 15);
  EXPECT_EQ(VecLengthSquared(TVector3{1, 2, 2}), 9);
  TVector3 Out;
  // Division by zero follows the float rules, component by component: infinities for 1 and -1, NaN
  // for 0.
  VecDivScalar(TVector3{1, -1, 0}, Out, 0);
  EXPECT_EQ(Out.X, Inf);
  EXPECT_EQ(Out.Y, -Inf);
  EXPECT_TRUE(std::isnan(Out.Z));
}

TEST(QuorMath, ExactTests) {
  EXPECT_TRUE(VecIsOne(TVector3{1, 1, 1}));
  // This is the next float above 1, so even the smallest tolerance would fail here.
  EXPECT_FALSE(VecIsOne(TVector3{1, 1, 0x1.000002p0f}));
  EXPECT_TRUE(ColorIsZero(TColor4{0, -0.0f, 0, 0}));
  EXPECT_FALSE(ColorIsZero(TColor4{0, 0, 0, 1e-30f}));
}

TEST(QuorMath, ClampTestsLowerBoundFirst) {
  struct Case {
    float X, Min, Max, Result;
  };
  // With the limits 2 and 1, 1.5 is below the minimum and gives 2, while 2 passes that test and is
  // then cut to 1. NaN gives the minimum, which a plain X < Min test would not do.
  const Case Cases[] = {
      {5, 0, 1, 1}, {-1, 0, 1, 0}, {0.5f, 0, 1, 0.5f}, {NaN, 0, 1, 0},
      {1.5f, 2, 1, 2}, {2, 2, 1, 1}, {3, 2, 1, 1},  // minimum above maximum
  };
  for (const Case& C : Cases) EXPECT_EQ(Clamp(C.X, C.Min, C.Max), C.Result) << C.X << " " << C.Min << " " << C.Max;
  EXPECT_EQ(Min(1, 2), 1);
  EXPECT_EQ(Max(1, 2), 2);
  // Unlike std::min, which would return its first argument here.
  EXPECT_EQ(Min(NaN, 2), 2);
}

TEST(QuorMath, SmoothStepTestsTheLowerEdgeFirst) {
  EXPECT_EQ(SmoothStep(0, 1, 0.5f), 0.5f);
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125.
  EXPECT_EQ(SmoothStep(0, 1, 0.25f), 0.15625f);
  EXPECT_EQ(SmoothStep(0, 1, 1), 1);
  EXPECT_EQ(SmoothStep(0, 1, -0.1f), 0);
  EXPECT_EQ(SmoothStep(2, 1, 1.5f), 0);
}

TEST(QuorMath, PowerRules) {
  struct Case {
    float Base, Exponent, Result;
  };
  // Exponent 0 gives 1 even for a NaN base. Negative bases work with whole exponents, but
  // 2147483648 no longer fits an int32, and -1 then gives NaN.
  const Case Cases[] = {
      {0, 0, 1},        {NaN, 0, 1},      {0, 2, 0},           {-2, 3, -8},     {2, 0.5f, std::sqrt(2.0f)},
      {4, -0.5f, 0.5f}, {2, -2, 0.25f},   {0, -1, Inf},        {-2, -1, -0.5f}, {-8, 1.0f / 3, NaN},
      {2, 31, 2147483648.0f},              {1, 2147483648.0f, 1}, {-1, 2147483648.0f, NaN},
  };
  for (const Case& C : Cases) {
    const float Result = Power(C.Base, C.Exponent);
    if (std::isnan(C.Result))
      EXPECT_TRUE(std::isnan(Result)) << C.Base << " ^ " << C.Exponent;
    else
      EXPECT_FLOAT_EQ(Result, C.Result) << C.Base << " ^ " << C.Exponent;
  }
  EXPECT_EQ(IntPower(2, -2), 0.25);
  EXPECT_EQ(IntPower(-3, 0), 1.0);
  // The exponent cannot be negated within 32 bits, as 2147483648 is one past the largest int32.
  EXPECT_EQ(IntPower(1, INT32_MIN), 1.0);
}

TEST(QuorMath, AnglesAreRadians) {
  // The first argument is the Y side: (1, 0) points straight up, a quarter turn.
  EXPECT_FLOAT_EQ(ArcTan2(1, 0), static_cast<float>(M_PI / 2));
  EXPECT_FLOAT_EQ(ArcTan2(0, -1), static_cast<float>(M_PI));
  EXPECT_FLOAT_EQ(Tan(static_cast<float>(M_PI / 4)), 1);
}

} // namespace
} // namespace quor
