// Decompiled code compiles back to the very same instructions.
#include "tests/language/compiler_fixture.h"
#include "expr/code_builder.h"
#include "tools/language/expression_decompiler.h"

namespace quor::test {
namespace {

class DecompilerTest : public CompilerTest {
protected:
  // Turns the fixture's name-to-component table around, since instructions refer to components and
  // the text needs names. Ship is also set as This, so Ship.Speed comes back as this.Speed.
  tools::TCodeNaming Naming() const {
    tools::TCodeNaming Result;
    Result.This = Ship;
    for (const auto& [Name, Component] : Names) Result.Names[Component] = Name;
    return Result;
  }
};

TEST_F(DecompilerTest, EveryConstructComesBackAsTheSameCode) {
  // Several sources change meaning if a bracket or brace is lost. X = X - 1 + 2 adds one, but X -=
  // 1 + 2 would take three away. In "if (A) { if (B) X = 1; } else X = 2;" the else would join the
  // inner if without the braces.
  const char* const Sources[] = {
      "1 + 2 * 3 - -4 / (5 - 6)",
      "-A * -(B + 1) - -0",
      "X = 5; X += A; X -= 1; X *= K; X /= 2; X = X - 1 + 2;",
      "Ship.Position.Y = this.Tint.A; Ship.Box.3 = this.Box.0; this.Speed = sin(A) + clamp(A, 0, 1) + rnd();",
      "A < B", "A <= B || !(A > 2) && A != 3 || A == 4",
      "(A > 1 || B > 1) && (A < 0 || !B)",
      "!(A && B) || (A || B) && !(A || !B)",
      "A > 1 ? B : A < 0 ? -B : (A > 2) * 3",
      "X = (A > 1) + (B > 2 && A < 3);",
      "if (A > 1) X = 1;",
      "if (A > 1 && B) { X = 1; A = 2; } else if (B < 0 || A == 2) X = 2; else { X = 3; }",
      "if (A) { if (B) X = 1; } else X = 2;",
      "if ((A > 1) + (B > 1 ? 2 : 3) > 1) X = 1;",
      "if (A > 1 && (B > 1) == (A < 2)) X = 1;",
      "while (I < 10) { I += 1; if (I > 5) return I; } return -1;",
      "while (A > 0 || B > 0) { while (B > 0) B -= 1; A -= 1; }",
      "return A > 2 ? 1 : 2;",
      "if (A > 1) { return 1; } return A > 0;",
      "atan2(A, B) + noise2(A, B) + noise3(A, B, K) + pow(A, 2) + random(A, 1) + frac(A) + exp(A) + tan(A)",
  };
  for (const char* Source : Sources) {
    const tools::TCode Code = Compile(Source, Ship);
    const auto Text = tools::DecompileExpression(Code, Naming());
    ASSERT_TRUE(Text) << Source;
    EXPECT_EQ(Compile(*Text, Ship), Code) << Source << "\n came back as\n" << *Text;
  }
}

// Statements end in a newline and a bare expression does not. !(A > 1) is not turned into A <= 1,
// because the two differ when A is NaN.
TEST_F(DecompilerTest, ReadsLikeTheSource) {
  const struct {
    const char* Source;
    const char* Text;
  } Cases[] = {
      {"Ship.Position.X += 0.1;", "this.Position.X += 0.1;\n"},
      {"A = -Ship.Speed;", "A = -this.Speed;\n"},
      {"A > 1 && B >= 2", "A > 1 && B >= 2"},
      {"!(A > 1 || B)", "!(A > 1) && !B"},
      {"if (A == 1) X = 2; else { X = 3; A = 1; }", "if (A == 1)\n  X = 2;\nelse {\n  X = 3;\n  A = 1;\n}\n"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(tools::DecompileExpression(Compile(Case.Source, Ship), Naming()).value_or("none"), Case.Text);
}

TEST_F(DecompilerTest, RefusesCodeOfAnotherShape) {
  auto* Unnamed = CreateComponent<TDefineVariable>(&Owner);
  const tools::TCodeInstruction Constant{.Op = tools::TCodeOp::Constant, .Constant = 1};
  const tools::TCodeInstruction Always{.Op = tools::TCodeOp::Jump, .Kind = JumpAlways, .Destination = 1};
  const tools::TCodeInstruction Plus{.Op = tools::TCodeOp::Binary, .Kind = OpPlus};
  const tools::TCodeInstruction ReadUnnamed{.Op = tools::TCodeOp::PropValue, .Ref = PropertyRefByName(*Unnamed, "Value")};
  // Follows the read of the nameless variable so that its value is not simply left on the stack,
  // as in the first case.
  const tools::TCodeInstruction Return{.Op = tools::TCodeOp::Jump, .Kind = JumpReturn};
  // A value left on the stack, a jump of no construct, an operation without operands, a nameless variable.
  for (const tools::TCode& Code : {tools::TCode{Constant}, tools::TCode{Always, Constant}, tools::TCode{Plus},
                                   tools::TCode{ReadUnnamed, Return}})
    EXPECT_FALSE(tools::DecompileExpression(Code, Naming()));
}

} // namespace
} // namespace quor::test
