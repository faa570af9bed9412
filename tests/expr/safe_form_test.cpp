// What expression code is refused: numbers and addresses kept apart, cells outside their property, an
// empty or overfull stack and jumps before the first instruction.
#include "expr/define_constant.h"
#include "tests/expr/expression_fixture.h"

#include <functional>

namespace quor::test {
namespace {

// Writes faulty instruction lists and checks that running them ends in the expected fatal error.
// The fixture adds a component with cells of several kinds to Owner, so that code can aim inside
// or just past a property. Each case gets a fresh code list but shares the one expression stack,
// which has to be cleared because a run cut short leaves its operands there.
class SafeForm : public ExpressionTest {
protected:
  void SetUp() override {
    ExpressionTest::SetUp();
    Cells = CreateComponent<TCellsOfEveryKind>(&Owner);
  }
  TCellsOfEveryKind* Cells = nullptr;
};

TEST_F(SafeForm, RefusedCode) {
  struct Case {
    const char* Name;
    std::function<void(TCodeBuilder&)> Write;
    const char* Error;
  };
  // Cell offsets count from 0, so Position, a vector of three, ends at cell 2 and offset 3 is the
  // first one outside; for the single cells Flag and Caption that is offset 1. In the last case
  // the jump at index 1 leads to 1 - 3 + 1 = -1.
  const Case Cases[] = {
      {"number as address", [](TCodeBuilder& W) { W.Constant(1).Constant(5).Op(OpAssign); },
       "stored through a number"},
      {"address in arithmetic", [this](TCodeBuilder& W) { W.Ptr(VariableRef()).Constant(1).Op(OpPlus); },
       "address as a number"},
      {"address stored", [this](TCodeBuilder& W) { W.Ptr(VariableRef()).Ptr(VariableRef()).Op(OpAssign); },
       "address as a number"},
      {"address returned", [this](TCodeBuilder& W) { W.Ptr(VariableRef()).Return(); }, "address as a number"},
      {"store past a vector", [this](TCodeBuilder& W) { W.Store(PropertyRefByName(*Cells, "Position", 3), 1); },
       "stores beyond TCellsOfEveryKind.Position"},
      {"store past a boolean", [this](TCodeBuilder& W) { W.Store(PropertyRefByName(*Cells, "Flag", 1), 1); },
       "stores beyond TCellsOfEveryKind.Flag"},
      {"read past a text", [this](TCodeBuilder& W) { W.Value(PropertyRefByName(*Cells, "Caption", 1)); },
       "reads beyond TCellsOfEveryKind.Caption"},
      {"read past a vector", [this](TCodeBuilder& W) { W.Value(PropertyRefByName(*Cells, "Position", 3)); },
       "reads beyond TCellsOfEveryKind.Position"},
      {"read no component", [](TCodeBuilder& W) { W.Value(TPropertyRef{}); }, "refers to no property"},
      {"store into another class's property",
       [this](TCodeBuilder& W) { W.Store(TPropertyRef{Variable, PropertyRefByName(*Cells, "Position").Property, 0}, 1); },
       "that TDefineVariable does not have"},
      {"pop from empty stack", [](TCodeBuilder& W) { W.Op(OpPlus); }, "QuorArrayList bad index"},
      {"return from empty stack", [](TCodeBuilder& W) { W.Return(); }, "QuorArrayList bad index"},
      {"jump before the start", [](TCodeBuilder& W) { W.Jump(JumpAlways, 0).Jump(JumpAlways, -3); },
       "QuorArrayList bad index"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    // Without this, operands left by an earlier case would keep the empty-stack cases from finding
    // an empty stack.
    ExpressionStack.Clear();
    TQuorComponentList Code;
    TCodeBuilder Builder(Code);
    C.Write(Builder);
    EXPECT_FATAL(RunCode(Code), C.Error);
    // A refused store must fail before it writes, so Variable keeps its 0.
    EXPECT_EQ(Variable->Value, 0);
  }
}

TEST_F(SafeForm, CodeThatPushesWithoutEndMeetsTheStackBound) {
  // The jump at index 1 leads back to 1 - 2 + 1 = 0, so every round pushes one more number and the
  // code has no way out but the stack bound.
  Write.Constant(1).Jump(JumpAlways, -2);
  EXPECT_FATAL(RunCode(Code), "QuorArrayList bad index");
  EXPECT_LE(ExpressionStack.GetCapacity(), TExpressionStack::MaxCount);
  ExpressionStack.Clear();
}

TEST_F(SafeForm, CodeListsHoldOnlyInstructions) {
  // The list accepts a component of this class; the refusal comes only when the code runs.
  Code.AddComponent(CreateComponent<TDefineConstant>());
  EXPECT_FATAL(RunCode(Code), "TDefineConstant, which is not an instruction");
}

} // namespace
} // namespace quor::test
