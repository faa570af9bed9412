// The stack machine: operand order, jumps, comparisons, the result register and property access.
#include "expr/define_constant.h"
#include "expr/exp_constant.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"
#include "expr/quor_expression.h"
#include "tests/expr/expression_fixture.h"

#include <bit>
#include <cmath>
#include <limits>

namespace quor::test {
namespace {

// Builds short instruction lists with a code builder, runs them through RunCode, and checks the
// result register, the cells written and the shared stack. Values go onto the stack first, and
// operators, jumps, stores and returns take them off again, so most tests end by checking that the
// stack is empty. Tests that run several programs give each its own list, since a builder appends
// to the list it is handed. Later tests edit instructions between or during runs, then run
// expression commands and check class registration and cloning.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Operands are pushed left to right, so B is on top when the operator runs and the result is A op
// B: 3 and 2 give 1 for minus and 1.5 for divide, not -1 or 0.67.
TEST_F(ExpressionTest, TheTopOfTheStackIsTheSecondOperand) {
  struct Case {
    std::uint8_t Kind;
    float A, B, Result;
  };
  const Case Cases[] = {
      {OpPlus, 3, 2, 5},   {OpMinus, 3, 2, 1},  {OpMultiply, 3, 2, 6}, {OpDivide, 3, 2, 1.5f},
      {OpDivide, 1, 0, Inf}, {OpDivide, 0, 0, NaN}, {9, 3, 2, 0},  // unknown kinds pop both and push 0
  };
  for (const Case& C : Cases) {
    TQuorComponentList Code;
    TCodeBuilder(Code).Constant(C.A).Constant(C.B).Op(C.Kind).Return();
    RunCode(Code);
    // NaN never equals itself, so the 0 / 0 case needs isnan where an equality check would fail.
    if (std::isnan(C.Result))
      EXPECT_TRUE(std::isnan(ResultRegister)) << int(C.Kind);
    else
      EXPECT_EQ(ResultRegister, C.Result) << int(C.Kind);
    EXPECT_TRUE(StackAsFound());
  }
}

// 2^24 + 1 lies halfway between two floats and rounds to the even one, 2^24, so the subtraction
// gives 0. A sum kept in higher precision would give 1.
TEST_F(ExpressionTest, ArithmeticRoundsEachResultTo32Bits) {
  // 2^24 + 1 is not a float: the sum must round before the subtraction.
  Write.Constant(0x1p24f).Constant(1).Op(OpPlus).Constant(0x1p24f).Op(OpMinus).Return();
  EXPECT_EQ(Run(), 0);
}

TEST_F(ExpressionTest, JumpsAreRelativeToTheNextInstruction) {
  // These four jumps fill indexes 0 to 3, which puts the next jump at index 4. Its base is index
  // 5, and 5 + 2 = 7 skips the constant 5 and its return.
  for (int I = 0; I < 4; ++I) Write.Jump(JumpAlways, 0);  // 0 goes on with the next instruction
  Write.Jump(JumpAlways, 2)                               // index 4 continues at 7
      .Constant(5)
      .Return()
      .Constant(7)
      .Return();
  EXPECT_EQ(Run(), 7);
  EXPECT_TRUE(StackAsFound());
}

TEST_F(ExpressionTest, NegativeJumpsLoopBackToTheFirstInstruction) {
  // The target's address is pushed before the new value is computed, so OpAssign finds the value
  // on top and the address below it.
  Write.Ptr(VariableRef()).Value(VariableRef()).Constant(1).Op(OpPlus).Op(OpAssign);
  // From index 7 the base is 8, and 8 - 8 = 0. The loop adds 1 per pass and goes on while the
  // variable is below 3; at 3 the jump is not taken and the run ends after the last instruction.
  Write.Value(VariableRef()).Constant(3).Jump(JumpLess, -8);  // index 7 continues at 0
  RunCode(Code);
  EXPECT_EQ(Variable->Value, 3);
  EXPECT_TRUE(StackAsFound());
}

TEST_F(ExpressionTest, JumpsPastTheEndStopTheRun) {
  // The jump sits at index 1, so 2 leads to index 4, just past the four instructions. INT32_MAX
  // added to the base 2 does not fit in 32 signed bits, and must end the run as well.
  for (std::int32_t Destination : {2, INT32_MAX}) {
    TQuorComponentList Code;
    // JumpReturn puts the 1 in the result register before it leaves; going on to the next
    // instruction would return 2.
    TCodeBuilder(Code).Constant(1).Jump(JumpReturn, Destination).Constant(2).Return();
    RunCode(Code);
    EXPECT_EQ(ResultRegister, 1);
  }
}

TEST_F(ExpressionTest, ComparisonsAndNaN) {
  struct Case {
    std::uint8_t Kind;
    bool Jumps[5];  // for (a, b) = (1, 2), (2, 1), (1, 1), (1, NaN), (NaN, 1)
  };
  // With a NaN operand, less, less-or-equal and equal jump, while greater, greater-or-equal and
  // not-equal do not. This differs from C++ comparisons, where only != holds for NaN.
  const Case Cases[] = {
      {JumpLess, {true, false, false, true, true}},
      {JumpGreater, {false, true, false, false, false}},
      {JumpLessEqual, {true, false, true, true, true}},
      {JumpGreaterEqual, {false, true, true, false, false}},
      {JumpNotEqual, {true, true, false, false, false}},
      {JumpEqual, {false, false, true, true, true}},
      {8, {true, true, true, true, true}},  // kinds above 7 pop both and jump
  };
  const float Operands[5][2] = {{1, 2}, {2, 1}, {1, 1}, {1, NaN}, {NaN, 1}};
  for (const Case& C : Cases)
    for (int I = 0; I < 5; ++I) {
      TQuorComponentList Code;
      // A taken jump goes from index 2 to 5 and pushes 1. Otherwise index 3 pushes 0 and the jump
      // at 4 skips to the return at 6. Either way one value is left for the return.
      TCodeBuilder(Code)
          .Constant(Operands[I][0])
          .Constant(Operands[I][1])
          .Jump(C.Kind, 2)
          .Constant(0)
          .Jump(JumpAlways, 1)
          .Constant(1)
          .Return();
      RunCode(Code);
      EXPECT_EQ(ResultRegister, C.Jumps[I] ? 1 : 0) << "kind " << int(C.Kind) << " operands " << I;
      EXPECT_TRUE(StackAsFound());
    }
}

TEST_F(ExpressionTest, ResultRegisterKeepsItsValueUntilTheNextReturn) {
  Write.Constant(42).Return();
  EXPECT_EQ(Run(), 42);
  // Neither an empty list nor code without a return touches the register, so 42 must survive both
  // runs below.
  const TQuorComponentList Empty;
  RunCode(Empty);
  EXPECT_EQ(ResultRegister, 42);
  TQuorComponentList StoresOnly;
  TCodeBuilder(StoresOnly).Store(VariableRef(), 5);
  RunCode(StoresOnly);
  EXPECT_EQ(ResultRegister, 42);
  EXPECT_EQ(Variable->Value, 5);
  EXPECT_TRUE(StackAsFound());
}

TEST_F(ExpressionTest, CellsOfEveryTypeAreReadAndStoredWithinTheirProperty) {
  TCellsOfEveryKind* Cells = CreateComponent<TCellsOfEveryKind>(&Owner);
  const char* const Caption = Cells->Caption = "kept";
  Cells->Other = Variable;
  Cells->Count = 0x3F800000;
  // 3 rather than 1 shows that the raw byte is read, not a value reduced to true or false.
  Cells->Flag = 3;
  Cells->Level = 0xAB;
  Cells->Position = TVector3{1, 2, 3};
  // Returns the register's bits rather than its float value, so the checks compare exact patterns.
  // Index picks one component of a vector, so 2 reads the third.
  const auto Read = [&](const char* Name, std::int32_t Index = 0) {
    TQuorComponentList Code;
    TCodeBuilder(Code).Value(PropertyRefByName(*Cells, Name, Index)).Return();
    RunCode(Code);
    return std::bit_cast<std::uint32_t>(ResultRegister);
  };
  EXPECT_EQ(Read("Count"), 0x3F800000u);  // an integer's bits, taken as a float
  EXPECT_EQ(Read("Flag"), 3u);            // a byte without its neighbour
  EXPECT_EQ(Read("Level"), 0xABu);
  EXPECT_EQ(Read("Position", 2), std::bit_cast<std::uint32_t>(3.0f));
  for (const char* Name : {"Caption", "Other", "Items"}) EXPECT_EQ(Read(Name), 0u) << Name;  // never an address

  // A value whose low byte is not 0: bytes take that byte, integers all 32 bits, the rest nothing.
  const float Stored = std::bit_cast<float>(0x3F8000C5u);
  for (const char* Name : {"Count", "Flag", "Caption", "Other", "Items"}) {
    TQuorComponentList Code;
    TCodeBuilder(Code).Store(PropertyRefByName(*Cells, Name), Stored);
    RunCode(Code);
    EXPECT_TRUE(StackAsFound()) << Name;
  }
  EXPECT_EQ(Cells->Count, 0x3F8000C5);
  EXPECT_EQ(Cells->Flag, 0xC5);
  // Level lies beside Flag, so a store to Flag wider than one byte would have overwritten 0xAB.
  EXPECT_EQ(Cells->Level, 0xAB);
  // This compares pointers, not text: the property must still point at the same string.
  EXPECT_EQ(Cells->Caption, Caption);
  EXPECT_EQ(Cells->Other, Variable);
  EXPECT_EQ(Cells->Items.GetCount(), 0);
}

TEST_F(ExpressionTest, StoresWriteCellsWithoutMarkingChanges) {
  TCellsOfEveryKind* Cells = CreateComponent<TCellsOfEveryKind>(&Owner);
  // Cleared just before the run, so any mark found afterwards can only come from the stores.
  Cells->Changed = Variable->Changed = Owner.Changed = false;
  Write.Store(PropertyRefByName(*Cells, "Position", 1), 5).Store(PropertyRefByName(*Cells, "Color", 3), 0.5f).Store(VariableRef(), -1);
  RunCode(Code);
  EXPECT_EQ(Cells->Position, (TVector3{0, 5, 0}));
  EXPECT_EQ(Cells->Color.A, 0.5f);
  EXPECT_EQ(Variable->Value, -1);
  EXPECT_FALSE(Cells->Changed);
  EXPECT_FALSE(Variable->Changed);
  EXPECT_FALSE(Owner.Changed);
  EXPECT_TRUE(StackAsFound());
}

TEST_F(ExpressionTest, CodeReadsTheLiveCellsOfEditedCode) {
  // Code that rewrites its own constant, then a reference changed between runs.
  TDefineConstant* Other = CreateComponent<TDefineConstant>(&Owner);
  Other->Value = 9;
  Write.Constant(1).Return();
  // The cast relies on the builder having made a TExpConstant as the first instruction.
  auto* First = static_cast<TExpConstant*>(Code.Get(0));
  TQuorComponentList Rewrite;
  TCodeBuilder(Rewrite).Store(PropertyRefByName(*First, "Constant"), 4);
  RunCode(Rewrite);
  EXPECT_EQ(Run(), 4);

  TQuorComponentList Read;
  TCodeBuilder(Read).Value(VariableRef()).Return();
  Variable->Value = 2;
  RunCode(Read);
  EXPECT_EQ(ResultRegister, 2);
  // Redirects the existing instruction in place; the next run must follow the new reference and
  // read 9 instead of 2.
  static_cast<TExpPropValue*>(Read.Get(0))->SetSource(PropertyRefByName(*Other, "Value"));
  RunCode(Read);
  EXPECT_EQ(ResultRegister, 9);
}

TEST_F(ExpressionTest, CodeRunsItsInstructionsAsTheyAreWhenReached) {
  // The first store turns the later OpPlus into OpMultiply (the low byte of the stored bits) in the
  // same run; then the list grows between runs.
  Write.Store(TPropertyRef{}, std::bit_cast<float>(std::uint32_t{OpMultiply})).Constant(3).Constant(4).Op(OpPlus).Return();
  // A store takes three instructions, so the two constants are at 3 and 4 and OpPlus is at 5. That
  // instruction does not exist while the store is being written, so its target is set afterwards.
  // The result is 3 x 4 = 12, where plus would give 7.
  static_cast<TExpPropPtr*>(Code.Get(0))->SetTarget(PropertyRefByName(*Code.Get(5), "Kind"));
  EXPECT_EQ(Run(), 12);
  EXPECT_EQ(Run(), 12);
  TQuorComponentList Stores;
  TCodeBuilder(Stores).Store(VariableRef(), 1);
  RunCode(Stores);
  // A second builder on the same list appends, so both stores now run in order and the last one
  // leaves 2.
  TCodeBuilder(Stores).Store(VariableRef(), 2);
  RunCode(Stores);
  EXPECT_EQ(Variable->Value, 2);
  EXPECT_TRUE(StackAsFound());
}

// Each run of a command list runs the whole code of each expression command, in list order,
// reading what the one before it wrote: V := V x 3, then V := V + 1.
TEST_F(ExpressionTest, ExpressionCommandRunsItsCode) {
  TQuorComponentList Commands;
  TCodeBuilder(CreateComponent<TQuorExpression>(&Commands)->Expression)
      .Ptr(VariableRef()).Value(VariableRef()).Constant(3).Op(OpMultiply).Op(OpAssign);
  TCodeBuilder(CreateComponent<TQuorExpression>(&Commands)->Expression)
      .Ptr(VariableRef()).Value(VariableRef()).Constant(1).Op(OpPlus).Op(OpAssign);
  Variable->Value = 1;
  // From 1, each pass multiplies by 3 and adds 1: 4, then 13, then 40. The variable carries over
  // between passes, and swapping the commands would give 6 first.
  for (const float After : {4.0f, 13.0f, 40.0f}) {
    Commands.ExecuteAll();
    EXPECT_EQ(Variable->Value, After);
    EXPECT_TRUE(StackAsFound());
  }
}

TEST_F(ExpressionTest, ClassesAndVariablesFollowTheProjectFormat) {
  const std::pair<std::int32_t, const char*> Classes[] = {
      {46, "TQuorExpression"}, {47, "TExpConstant"},    {48, "TExpOpBinary"}, {49, "TExpPropValue"},
      {50, "TExpPropPtr"},     {51, "TExpJump"},        {52, "TDefineVariable"}, {53, "TExpFuncCall"},
      {54, "TDefineConstant"},
  };
  for (const auto& [Id, Name] : Classes) {
    const TQuorComponentInfo* Info = ComponentManager().GetInfoById(Id);
    // Ends the test on a missing class, since the next line dereferences Info.
    ASSERT_NE(Info, nullptr) << Id;
    EXPECT_EQ(Info->ClassName, Name);
  }
  Variable->Value = 3;
  auto* Constant = CreateComponent<TDefineConstant>(&Owner);
  Constant->Value = 3;
  // The caller owns what Clone returns, so the unique_ptr deletes it.
  const std::unique_ptr<TQuorComponent> VariableCopy(Variable->Clone());
  const std::unique_ptr<TQuorComponent> ConstantCopy(Constant->Clone());
  EXPECT_EQ(static_cast<TDefineVariable&>(*VariableCopy).Value, 0);  // runtime-only
  EXPECT_EQ(static_cast<TDefineConstant&>(*ConstantCopy).Value, 3);
}

} // namespace
} // namespace quor::test
