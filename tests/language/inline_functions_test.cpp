// min, max, floor, ceil, round, mod, sign and lerp: compiled to the machine's instructions, checked
// against the same computation done natively in 32-bit floats.
#include "math/random.h"
#include "tests/language/compiler_fixture.h"
#include "tests/support/dump_rebuild.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <array>
#include <functional>
#include <limits>

namespace quor::test {
namespace {

// Runs calls of the built-in functions as compiled code and compares each result with a native C++
// lambda. One test sweeps awkward floats through the arguments, and another passes random draws as
// arguments and compares the generator's seed afterwards, which shows how many draws were made.
// The last test writes a project that uses such calls, dumps it and requires the rebuilt data to
// be equal.
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Writes a float as source text that evaluates to the same value. Nine significant digits are
// enough to bring any 32-bit float back exactly. NaN and the infinities are spelled as divisions
// by zero, as printf would give words such as inf. The brackets keep a minus sign apart from what
// surrounds it.
std::string Literal(float Value) {
  if (std::isnan(Value)) return "(0 / 0)";
  if (std::isinf(Value)) return Value > 0 ? "(1 / 0)" : "(-1 / 0)";
  char Text[32];
  std::snprintf(Text, sizeof Text, "(%.9g)", static_cast<double>(Value));
  return Text;
}

// Equal as results: both NaN, or equal values (a zero's sign aside, see below).
bool SameResult(float Got, float Expected) { return (std::isnan(Got) && std::isnan(Expected)) || Got == Expected; }

using TCompiledFunctions = CompilerTest;

TEST_F(TCompiledFunctions, AgreeWithTheNativeComputation) {
  // 2.49999976 is the float just below 2.5 and must round to 2, not 3. 8388607.5 is the largest
  // float with a fraction, since from 8388608 (2^23) on all floats are whole. 3e9 lies beyond the
  // 32-bit integers, so a detour through one would show.
  const std::vector<float> Values = {0.0f, -0.0f, 0.25f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 2.49999976f, -7.75f, 3.0f,
                                     1e-40f, 8388607.5f, -8388607.5f, 8388608.0f, 3e9f, -3e9f, Inf, -Inf, NaN};
  const struct {
    const char* Name;
    int Arguments;
    // All take three floats so that one loop can call them, and ignore those they don't need.
    // Operand order matters for NaN: std::min(NaN, 1) is NaN but std::min(1, NaN) is 1.
    std::function<float(float, float, float)> Native;
  } Functions[] = {
      {"min", 2, [](float A, float B, float) { return std::min(A, B); }},
      {"max", 2, [](float A, float B, float) { return std::max(A, B); }},
      {"floor", 1, [](float X, float, float) { return std::floor(X); }},
      {"ceil", 1, [](float X, float, float) { return std::ceil(X); }},
      {"round", 1, [](float X, float, float) { return std::round(X); }},
      {"mod", 2, [](float A, float B, float) { return A - B * std::floor(A / B); }},
      {"sign", 1, [](float X, float, float) { return X > 0 ? 1.0f : X < 0 ? -1.0f : X; }},
      {"lerp", 3, [](float A, float B, float T) { return A + (B - A) * T; }},
  };
  for (const auto& Function : Functions) {
    const std::size_t Count = Values.size();
    // With 21 values this makes 21 cases for one argument, 441 pairs for two and 105 cases for
    // three. The remainder of Case by Count picks A and the quotient picks B: case 45 is 2 * 21 +
    // 3, so A is Values[3] = 0.5 and B is Values[2] = 0.25.
    const std::size_t Cases = Function.Arguments == 1 ? Count : Function.Arguments == 2 ? Count * Count : Count * 5;
    for (std::size_t Case = 0; Case < Cases; ++Case) {
      const float A = Values[Case % Count];
      const float B = Values[(Case / Count) % Count];
      // Uses the same quotient as B, so in the lerp cases B and T move together: case 45 has T =
      // 1.
      const float T = std::array{0.0f, 0.25f, 1.0f, -2.0f, NaN}[Case / Count % 5];
      std::string Call = std::string(Function.Name) + "(" + Literal(A);
      if (Function.Arguments > 1) Call += ", " + Literal(B);
      if (Function.Arguments > 2) Call += ", " + Literal(T);
      Call += ")";
      const float Got = Run(Call);
      const float Expected = Function.Native(A, B, T);
      EXPECT_TRUE(SameResult(Got, Expected)) << Call << " gave " << Got << ", natively " << Expected;
    }
  }
}

TEST_F(TCompiledFunctions, EvaluateEachArgumentOnceInOrder) {
  const struct {
    const char* Call;
    int Draws;
    // Draws that must come in order stand in separate declarations or statements, because C++ does
    // not fix the order in which a call's arguments are evaluated.
    std::function<float(TRandomGenerator&)> Native;  // drawing in argument order
  } Cases[] = {
      {"min(rnd(), 2)", 1, [](TRandomGenerator& R) { return std::min(R.Next(), 2.0f); }},
      {"max(rnd(), rnd() * 0.5)", 2, [](TRandomGenerator& R) { const float A = R.Next(); return std::max(A, R.Next() * 0.5f); }},
      {"floor(rnd() * 4)", 1, [](TRandomGenerator& R) { return std::floor(R.Next() * 4); }},
      {"ceil(rnd())", 1, [](TRandomGenerator& R) { return std::ceil(R.Next()); }},
      {"round(rnd())", 1, [](TRandomGenerator& R) { return std::round(R.Next()); }},
      {"mod(rnd() * 9, rnd() + 1)", 2, [](TRandomGenerator& R) {
         const float A = R.Next() * 9, B = R.Next() + 1;
         return A - B * std::floor(A / B);
       }},
      {"sign(rnd() - 0.5)", 1, [](TRandomGenerator& R) { const float X = R.Next() - 0.5f; return X > 0 ? 1.0f : -1.0f; }},
      {"lerp(rnd(), rnd() + 1, rnd())", 3, [](TRandomGenerator& R) {
         const float A = R.Next(), B = R.Next() + 1, T = R.Next();
         return A + (B - A) * T;
       }},
  };
  for (const auto& Case : Cases) {
    // Takes the seed before Run moves the shared generator on, so both sides draw the same
    // sequence.
    TRandomGenerator Native(RandomGenerator().GetSeed());
    const float Expected = Case.Native(Native);
    EXPECT_EQ(Run(Case.Call), Expected) << Case.Call;
    // An argument evaluated twice, or not at all, would leave the seed at another step even where
    // the result happens to agree.
    EXPECT_EQ(RandomGenerator().GetSeed(), Native.GetSeed()) << Case.Call << " should draw " << Case.Draws << " times";
  }
}

// The values live in constants of the code itself: the dump writes that code as its instructions,
// which build back to the same data.
using CompiledFunctionsDump = ThrowingFatalErrors;

TEST_F(CompiledFunctionsDump, KeepsTheCodeByteForByte) {
  const auto Project = tools::ReadTextProject(tools::TSourceFile("game.xml", R"(<Project>
    <DefineVariable Name="Score"/>
    <Expression Expression="Score = max(floor(Score * 2), lerp(1, 2, 0.5));"/>
  </Project>)"));
  const std::vector<std::uint8_t> Data = WriteProjectData(*Project.Root);
  std::string Text;
  const std::vector<std::uint8_t> Rebuilt = RebuildFromDump(Data, Text);
  EXPECT_THAT(Text, ::testing::HasSubstr("<ExpPropPtr Target=\"ExpConstant"));
  EXPECT_EQ(Rebuilt, Data) << Text;
}

} // namespace
} // namespace quor::test
