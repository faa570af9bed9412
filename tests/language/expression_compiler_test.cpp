// The compiler construct by construct, judged by what the machine computes from its code.
#include "math/random.h"
#include "tests/language/compiler_fixture.h"

#include <cmath>

namespace quor::test {
namespace {

// Source is a bare expression without a return; its value still ends up in the result register,
// where Run reads it.
struct TValueCase {
  const char* Source;
  float Expected;
};

class ValueTest : public CompilerTest, public ::testing::WithParamInterface<TValueCase> {};

// A is 3 and B is a NaN in all cases. Run presets the register to -12345, so code that yields no
// value cannot pass by accident.
TEST_P(ValueTest, ComputesWhatTheSourceSays) {
  Variable("A") = 3;
  Variable("B") = std::nanf("");
  EXPECT_FLOAT_EQ(Run(GetParam().Source), GetParam().Expected) << GetParam().Source;
}

// Several sources are chosen so that a wrong grouping changes the result: 10 - 4 - 3 would be 9
// and 12 / 2 / 3 would be 18 if grouped from the right. In the nested ternary with A = 3 the outer
// test holds and the inner fails, giving 2. frac keeps the sign of its argument, so -1.25 gives
// -0.25. A NaN used as a condition counts as false, unlike in C++, so B ? 5 : 6 is 6.
INSTANTIATE_TEST_SUITE_P(
    Expressions, ValueTest,
    ::testing::Values(
        // precedence, associativity, unary minus, constants and variables
        TValueCase{"1 + 2 * 3", 7}, TValueCase{"(1 + 2) * 3", 9}, TValueCase{"10 - 4 - 3", 3},
        TValueCase{"12 / 2 / 3", 2}, TValueCase{"-A * -2", 6}, TValueCase{"-(A + 1)", -4}, TValueCase{"K * A", 6},
        TValueCase{"1.5e1 + .5", 15.5f},
        // comparisons as values give 1 or 0
        TValueCase{"A < 4", 1}, TValueCase{"A < 3", 0}, TValueCase{"A <= 3", 1}, TValueCase{"A > 3", 0},
        TValueCase{"A >= 3", 1}, TValueCase{"A == 3", 1}, TValueCase{"A != 3", 0}, TValueCase{"!A", 0},
        TValueCase{"!(A - 3)", 1},
        // ordered comparisons with a NaN are false on either side; == and != compare by order
        TValueCase{"B < 1", 0}, TValueCase{"B > 1", 0}, TValueCase{"B <= 1", 0}, TValueCase{"B >= 1", 0},
        TValueCase{"1 < B", 0}, TValueCase{"1 >= B", 0}, TValueCase{"B == 1", 1}, TValueCase{"B != 1", 0},
        TValueCase{"B ? 5 : 6", 6}, TValueCase{"!(B < 1)", 1},
        // logic and ternaries, nested
        TValueCase{"A > 1 && A < 5", 1}, TValueCase{"A > 1 && A > 5", 0}, TValueCase{"A > 5 || A == 3", 1},
        TValueCase{"!(A > 5 || A < 1)", 1}, TValueCase{"A > 5 || A < 1 && 1", 0},
        TValueCase{"(A > 5 || A > 2) && (A < 1 || A < 4)", 1}, TValueCase{"A > 2 ? A > 4 ? 1 : 2 : 3", 2},
        TValueCase{"(A > 4 ? 10 : 20) + (A < 4 ? 1 : 2)", 21}, TValueCase{"(A > 1) + (A > 2) + (A > 3)", 2},
        // functions, arguments in order
        TValueCase{"clamp(5, 0, 1)", 1}, TValueCase{"pow(2, -2)", 0.25f}, TValueCase{"frac(-1.25)", -0.25f},
        TValueCase{"atan2(1, 0) * 2", 3.14159265f}, TValueCase{"abs(-A) + sqrt(16)", 7},
        TValueCase{"exp(0) + cos(0) + sin(0) + tan(0)", 2}));

// X passes through 5, 7, 6, 18 and 9. The ship's steps build on its initial values and on each
// other: Z becomes 0 - 4, Speed goes from 1.5 to 2.5, and the last run, with the ship as this,
// doubles that to 5. An element can be named by number as well as by letter: Box.2 lands in X2.
TEST_F(CompilerTest, AssignmentFormsStoreIntoVariablesAndElements) {
  Run("X = 5; X += 2; X -= 1; X *= 3; X /= 2;");
  EXPECT_FLOAT_EQ(Variable("X"), 9);
  Run("Ship.Position.Y = 4; Ship.Position.Z -= Ship.Position.Y; Ship.Tint.G *= 0.5; Ship.Box.2 = K; Ship.Speed += 1;");
  EXPECT_EQ(Ship->Position, (TVector3{0, 4, -4}));
  EXPECT_FLOAT_EQ(Ship->Tint.G, 0.5f);
  EXPECT_FLOAT_EQ(Ship->Box.X2, 2);
  EXPECT_FLOAT_EQ(Ship->Speed, 2.5f);
  Run("this.Position.X = this.Speed * 2;", Ship);
  EXPECT_FLOAT_EQ(Ship->Position.X, 5);
}

TEST_F(CompilerTest, PropertiesOfAnyTypeAreReadAndStoredByTheirCells) {
  // 3.0f as an integer's bits; the float 2.0 stored into a byte keeps its low byte, 0.
  Ship->Count = 0x40400000;
  // Starts nonzero so that the byte 0 stored later is visible as a change.
  Ship->Level = 7;
  // Keeps the pointer itself, because the last check compares addresses, not text. Reading the
  // caption adds nothing to the sum, and storing 2 into it must leave the pointer alone.
  const char* const Caption = Ship->Caption = "kept";
  EXPECT_EQ(Run("return Ship.Count + Ship.Caption;"), 3);
  Run("Ship.Count = 2; Ship.Level = 2; Ship.Caption = 2;");
  // 0x40000000 is the bit pattern of the float 2.0: the store copies bits and does not convert to
  // the integer 2.
  EXPECT_EQ(Ship->Count, 0x40000000);
  EXPECT_EQ(Ship->Level, 0);
  EXPECT_EQ(Ship->Caption, Caption);
}

TEST_F(CompilerTest, NestedConditionalsPickOneBranch) {
  const char* const Source = R"(
    // else binds to the nearest if
    if (A > 0)
      if (A > 10) X = 1; else X = 2;
    else if (A < -10) X = 3;
    else { X = 4; }
  )";
  // One input for each branch. With 5 the inner else must be taken, giving 2; with -5 both outer
  // conditions fail, giving 4.
  for (const auto& [Input, Expected] : std::vector<std::pair<float, float>>{{20, 1}, {5, 2}, {-20, 3}, {-5, 4}}) {
    Variable("A") = Input;
    Run(Source);
    EXPECT_EQ(Variable("X"), Expected) << "A = " << Input;
  }
}

// The first loop adds 0 to 9, which is 45. The last one has a condition that never fails, so only
// the return inside its body ends it: at I = 3 it answers 30 and the -1 is not reached.
TEST_F(CompilerTest, WhileLoopsRunUntilTheConditionFails) {
  Run("X = 0; I = 0; while (I < 10) { X += I; I += 1; }");
  EXPECT_EQ(Variable("X"), 45);
  Run("X = 7; while (0 / 0 < 1) X = 0;");  // a NaN condition is false: the body never runs
  EXPECT_EQ(Variable("X"), 7);
  EXPECT_EQ(Run("I = 0; while (1) { I += 1; if (I >= 3) return I * 10; } return -1;"), 30);
}

TEST_F(CompilerTest, ReturnStopsTheCodeWithItsValue) {
  EXPECT_EQ(Run("X = 1; return X + 1; X = 5;"), 2);
  // Still 1: the assignment after the return did not run.
  EXPECT_EQ(Variable("X"), 1);
  EXPECT_EQ(Run("X = 3;"), -12345.0f);  // code that only stores leaves the result register alone
}

// The negated case matters because negation swaps the outcomes of the jumps, yet the right side
// must still be skipped once the left one decides. The ternary must likewise evaluate only the
// branch it picks.
TEST_F(CompilerTest, LogicShortCircuits) {
  // Each rnd() draws from the shared generator, so a draw shows that a side was evaluated.
  const struct {
    const char* Source;
    bool Draws;
  } Cases[] = {{"0 > 1 && rnd() < 2", false}, {"1 > 0 && rnd() < 2", true}, {"1 > 0 || rnd() < 2", false},
               {"0 > 1 || rnd() < 2", true},  {"!(1 > 0 || rnd() < 2)", false}, {"1 ? 2 : rnd()", false}};
  for (const auto& Case : Cases) {
    // Taken anew for each case, as earlier draws have already moved the shared generator on.
    const std::uint32_t Before = RandomGenerator().GetSeed();
    Run(Case.Source);
    EXPECT_EQ(RandomGenerator().GetSeed() != Before, Case.Draws) << Case.Source;
  }
}

// Positions are line and column, both counted from 1. An error at the end points just past the
// text: "1 +" has three characters, so it is reported at column 4. Messages may be given in part,
// which is why sine(1) appears twice, once for each end of its long message. Compile gets no
// component here, so this has nothing to refer to.
TEST_F(CompilerTest, ErrorsAreLocatedAndSayWhatWasExpected) {
  const struct {
    const char* Source;
    const char* Message;
  } Cases[] = {
      {"1 +", "code:1:4: expected an expression, found the end"},
      {"X = 1;\n  Y = 2;", "code:2:3: expected the name of a component or a variable, not 'Y'"},
      {"X = ;", "code:1:5: expected an expression, found ';'"},
      {"if (X) X = 1", "code:1:13: expected ';', found the end"},
      {"X = 1 X = 2;", "code:1:7: expected ';', found 'X'"},
      {"foo(1)", "code:1:1: unknown function 'foo': the functions are sin, sqrt, cos, abs, rnd, random, atan2, noise2, "
                 "noise3, frac, exp, clamp, tan, pow, min, max, floor, ceil, round, mod, sign, lerp"},
      {"sine(1)", "code:1:1: unknown function 'sine': the functions are sin,"},
      {"sine(1)", "round, mod, sign, lerp; did you mean sin?"},
      {"sin(1, 2)", "code:1:1: sin expects 1 argument, found 2"},
      {"Ship.Position", "code:1:1: expected an element of Position: X, Y or Z"},
      {"Ship.Tint.Q", "expected an element of Tint: R, G, B or A"},
      {"Ship.Nope", "code:1:1: expected a property of TestShip, not 'Nope'"},
      {"Ship.Count.1", "Count has no elements"},
      {"Ship", "'Ship' has no Value"},
      {"this.Speed", "'this' has no component here"},
      {"1 $ 2", "code:1:3: expected an expression, not '$'"},
      {"3 = 4;", "code:1:1: expected a statement"},
  };
  for (const auto& Case : Cases) EXPECT_FATAL(Compile(Case.Source), Case.Message);
}

// The whole message is compared, not just a part, because a suggestion too many must fail as well:
// for Shipp the text has to end without one, although Ship is only a letter away.
TEST_F(CompilerTest, UnknownNamesSuggestTheNearestOfTheRightKind) {
  const struct {
    const char* Source;
    const char* Message;
  } Cases[] = {
      {"Shp.Speed = 1;", "code:1:1: expected the name of a component or a variable, not 'Shp'; did you mean Ship?"},
      {"Ship.Sped = 1;", "code:1:1: expected a property of TestShip, not 'Sped'; did you mean Speed?"},
      {"this.Postion.X", "code:1:1: expected a property of TestShip, not 'Postion'; did you mean Position?"},
      {"Xx + 1", "code:1:1: expected the name of a component or a variable, not 'Xx'; did you mean X?"},
      // A bare name stands for a variable's or constant's Value: the ship is no candidate.
      {"Shipp", "code:1:1: expected the name of a component or a variable, not 'Shipp'"},
  };
  for (const auto& Case : Cases) {
    try {
      // The ship is passed as this, so that misspelt properties of this find their candidates too.
      Compile(Case.Source, Ship);
      // Reached only if the source compiled, which would otherwise let the case pass unnoticed.
      ADD_FAILURE() << Case.Source;
    } catch (const TQuorFatalError& Error) {
      EXPECT_STREQ(Error.what(), Case.Message);
    }
  }
}

} // namespace
} // namespace quor::test
