// The function table: argument order, the edge rules of each function, repeated arguments and
// unknown kinds.
#include "math/noise.h"
#include "math/random.h"
#include "tests/expr/expression_fixture.h"

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace quor::test {
namespace {

// Calls each built-in function through a one-call program and compares the result with a fixed
// value or with one computed here in C++. The shared helper pushes the arguments, calls, returns
// and checks that the stack is empty again. Repeated sines and cosines are compared bit for bit,
// and the random functions against a sequence worked out from the current seed.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class FunctionTable : public ExpressionTest {
protected:
  // Arguments are pushed in the order given, so the last one is on top when the function runs. An
  // empty list calls it with nothing pushed.
  float Call(std::uint8_t Kind, const std::vector<float>& Arguments) {
    TQuorComponentList Code;
    TCodeBuilder Builder(Code);
    for (float Argument : Arguments) Builder.Constant(Argument);
    Builder.Call(Kind).Return();
    RunCode(Code);
    EXPECT_TRUE(StackAsFound()) << int(Kind);
    return ResultRegister;
  }
};

TEST_F(FunctionTable, ResultsAndArgumentOrder) {
  struct Case {
    std::uint8_t Kind;
    std::vector<float> Arguments;
    float Result;
  };
  const float Pi = static_cast<float>(M_PI);
  // Sine and cosine give 0 once the argument's magnitude reaches 2^63. Frac keeps the sign, so
  // -1.25 gives -0.25. Clamp takes value, low, high, and turns NaN into the low bound.
  const Case Cases[] = {
      {FuncSin, {Pi / 2}, 1},
      {FuncSin, {0x1p63f}, 0},
      {FuncSin, {-0x1p64f}, 0},
      {FuncCos, {0}, 1},
      {FuncCos, {-0x1p63f}, 0},
      {FuncSqrt, {2}, std::sqrt(2.0f)},
      {FuncSqrt, {-1}, NaN},
      {FuncAbs, {-3}, 3},
      {FuncAtan2, {1, 0}, Pi / 2},
      {FuncAtan2, {0, -1}, Pi},
      {FuncNoise2, {0.5f, 0.25f}, Noise3(0.5f, 0.25f, 0)},
      {FuncNoise3, {0.5f, 0.25f, 0.125f}, Noise3(0.5f, 0.25f, 0.125f)},
      {FuncFrac, {-1.25f}, -0.25f},
      {FuncFrac, {3.75f}, 0.75f},
      {FuncExp, {1}, static_cast<float>(M_E)},
      {FuncClamp, {0.25f, 0, 1}, 0.25f},  // inside: the bounds in their order
      {FuncClamp, {5, 0, 1}, 1},
      {FuncClamp, {-5, 0, 1}, 0},
      {FuncClamp, {NaN, 2, 3}, 2},
      {FuncTan, {Pi / 4}, 1},
      {FuncPow, {2, 0.5f}, std::sqrt(2.0f)},
      {FuncPow, {2, -2}, 0.25f},
      {FuncPow, {-2, 3}, -8},
      {FuncPow, {-8, 1.0f / 3}, NaN},
      {FuncPow, {0, 0}, 1},
      {FuncPow, {0, -2}, std::numeric_limits<float>::infinity()},
      {14, {}, 0},  // unknown kinds pop nothing and push 0
  };
  for (const Case& C : Cases) {
    const float Result = Call(C.Kind, C.Arguments);
    if (std::isnan(C.Result))
      EXPECT_TRUE(std::isnan(Result)) << "kind " << int(C.Kind);
    else
      EXPECT_FLOAT_EQ(Result, C.Result) << "kind " << int(C.Kind);
  }
}

TEST_F(FunctionTable, SineAndCosineOfRepeatedArgumentsAreComputedOnesBitForBit) {
  struct Case {
    std::uint8_t Kind;
    float Argument;
  };
  // In this order: the same argument twice, zeros of either sign, the other function of the same
  // argument, and back.
  const Case Cases[] = {{FuncSin, 1}, {FuncSin, 1}, {FuncCos, 1}, {FuncSin, 0},  {FuncSin, -0.0f}, {FuncSin, 0},
                        {FuncCos, 1}, {FuncSin, 1}, {FuncCos, 0}, {FuncCos, 2}, {FuncSin, 2},     {FuncSin, 0x1p63f}};
  for (const Case& C : Cases) {
    const double Argument = C.Argument;
    const float Expected = std::fabs(C.Argument) >= 0x1p63f ? 0.0f
                           : C.Kind == FuncSin             ? static_cast<float>(std::sin(Argument))
                                                           : static_cast<float>(std::cos(Argument));
    // Compares bits because a float comparison would accept 0 for -0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Call(C.Kind, {C.Argument})), std::bit_cast<std::uint32_t>(Expected))
        << "kind " << int(C.Kind) << " of " << C.Argument;
  }
}

TEST_F(FunctionTable, RandomFunctionsDrawTheSharedSequence) {
  // Both draws are worked out before any call advances the generator; the unsigned arithmetic
  // wraps at 2^32.
  const std::uint32_t First = RandomGenerator().GetSeed() * 134775813u + 1u;
  const std::uint32_t Second = First * 134775813u + 1u;
  EXPECT_EQ(Call(FuncRnd, {}), static_cast<float>(First) * 0x1p-32f);
  const float R = static_cast<float>(Second) * 0x1p-32f;
  // The arguments are centre and spread: a draw of 0 gives 6, 0.5 gives 10, and values near 1
  // approach 14.
  EXPECT_EQ(Call(FuncRandom, {10, 4}), static_cast<float>((R * 2.0 - 1.0) * 4 + 10));
}

} // namespace
} // namespace quor::test
