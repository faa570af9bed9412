// Loops, branches, key triggers and content refresh.
#include "app/condition.h"
#include "app/key_press.h"
#include "app/refresh_content.h"
#include "app/repeat.h"
#include "core/clock.h"
#include "core/component_manager.h"
#include "core/project_reader.h"
#include "core/project_writer.h"
#include "core/quor_parent_component.h"
#include "core/text_pool.h"
#include "expr/code_builder.h"
#include "expr/expression_machine.h"
#include "geometry/mesh.h"
#include "geometry/mesh_box.h"
#include "platform/keyboard.h"
#include "tests/support/fatal_error_capture.h"
#include "tools/format/xml_project_reader.h"

#include <cmath>
#include <memory>
#include <vector>

namespace quor {
namespace {

// Counts its executions and updates, and notes the loop's iteration number at each execution.
class TProbe : public TCommand {
public:
  void Execute() override {
    ++Executed;
    // Iteration is read while the pass is still running; tests that leave Loop null only get the
    // counts.
    if (Loop) Iterations.push_back(Loop->Iteration);
  }
  void Update() override { ++Updated; }
  int Executed = 0;
  int Updated = 0;
  const TRepeat* Loop = nullptr;
  std::vector<float> Iterations;
};
QUOR_REGISTER_TEST_CLASS(TProbe, 225);

// Gives each test an empty expression stack and a clock of its own. Commands holds what a test
// creates, and most tests execute those commands directly instead of running the list.
class FlowControl : public test::ThrowingFatalErrors {
protected:
  void SetUp() override {
    ThrowingFatalErrors::SetUp();
    ExpressionStack.Clear();
    SetClock(&Clock);
  }
  void TearDown() override {
    // The clock is a member of the fixture, so the global pointer to it must go first; key states
    // are global too and would stay held in the next test.
    SetClock(nullptr);
    ResetInputState();
    ThrowingFatalErrors::TearDown();
  }
  // Code returning Value.
  static void Returns(TQuorComponentList& Code, float Value) { TCodeBuilder(Code).Constant(Value).Return(); }

  TClock Clock;
  TQuorComponentList Commands;
};

TEST_F(FlowControl, RepeatCountsWhenItHasNoWhileCode) {
  for (std::int32_t Count : {3, 0, -2}) {
    auto* Loop = CreateComponent<TRepeat>(&Commands);
    Loop->RepeatCount = Count;
    // 7 is a marker: a loop that only counts must leave Iteration as it found it. Negative counts
    // run nothing, like 0.
    Loop->Iteration = 7;
    auto* Probe = CreateComponent<TProbe>(&Loop->OnIteration);
    Loop->Execute();
    EXPECT_EQ(Probe->Executed, std::max(Count, 0));
    EXPECT_EQ(Loop->Iteration, 7);
  }
}

TEST_F(FlowControl, RepeatWhileItsCodeHolds) {
  auto* Loop = CreateComponent<TRepeat>(&Commands);
  Loop->RepeatCount = 100;  // ignored once WhileExp holds code
  auto* Probe = CreateComponent<TProbe>(&Loop->OnIteration);
  Probe->Loop = Loop;
  // Iteration < 3 as 1 or 0.
  TCodeBuilder(Loop->WhileExp)
      .Value(PropertyRefByName(*Loop, "Iteration"))
      .Constant(3)
      .Jump(JumpGreaterEqual, 2)
      .Constant(1)
      .Jump(JumpReturn, 2)
      .Constant(0)
      .Return();
  Loop->Execute();
  // The code returns 1 for 0, 1 and 2. At 3 the first jump is taken to the part that returns 0, so
  // the loop ends with Iteration still at 3.
  EXPECT_EQ(Probe->Iterations, (std::vector<float>{0, 1, 2}));
  EXPECT_EQ(Loop->Iteration, 3);
  Loop->Execute();
  EXPECT_EQ(Probe->Executed, 6);  // every execution starts again from 0
}

TEST_F(FlowControl, ConditionBranchesOnTheReturnedValue) {
  const struct {
    float Value;
    bool True;
  } Cases[] = {{2, true}, {-0.5f, true}, {0, false}, {-0.0f, false}, {NAN, false}, {INFINITY, true}};
  // A value is true when it is neither zero nor NaN: -0.5 and infinity pass, while -0 counts as
  // zero.
  for (const auto& C : Cases) {
    auto* Branch = CreateComponent<TCondition>(&Commands);
    auto* Yes = CreateComponent<TProbe>(&Branch->OnTrue);
    auto* No = CreateComponent<TProbe>(&Branch->OnFalse);
    Returns(Branch->Expression, C.Value);
    Branch->Execute();
    EXPECT_EQ(Yes->Executed, C.True ? 1 : 0) << C.Value;
    EXPECT_EQ(No->Executed, C.True ? 0 : 1) << C.Value;
  }
}

TEST_F(FlowControl, EmptyConditionDecidesOnTheLastReturnedValue) {
  auto* Branch = CreateComponent<TCondition>(&Commands);
  auto* Yes = CreateComponent<TProbe>(&Branch->OnTrue);
  TQuorComponentList Earlier;
  Returns(Earlier, 1);
  // Leaves 1 as the last returned value. Branch's own Expression is empty and returns nothing, so
  // that 1 decides.
  RunCode(Earlier);
  Branch->Execute();
  EXPECT_EQ(Yes->Executed, 1);
}

TEST_F(FlowControl, UpdatesReachTheListsOfLoopsAndBranchesButNotKeyPresses) {
  auto* Loop = CreateComponent<TRepeat>(&Commands);
  auto* Branch = CreateComponent<TCondition>(&Commands);
  auto* Keys = CreateComponent<TKeyPress>(&Commands);
  auto* InLoop = CreateComponent<TProbe>(&Loop->OnIteration);
  auto* InTrue = CreateComponent<TProbe>(&Branch->OnTrue);
  auto* InFalse = CreateComponent<TProbe>(&Branch->OnFalse);
  auto* InKeys = CreateComponent<TProbe>(&Keys->OnPressed);
  Commands.UpdateAll();
  EXPECT_EQ(InLoop->Updated, 1);
  EXPECT_EQ(InTrue->Updated, 1);
  EXPECT_EQ(InFalse->Updated, 1);
  // The other three lists are advanced with their command; OnPressed is not, though a trigger
  // executes it.
  EXPECT_EQ(InKeys->Updated, 0);
}

// Adds a key command that listens for a and b, with a probe in its OnPressed list so that triggers
// can be counted.
class KeyPress : public FlowControl {
protected:
  void SetUp() override {
    FlowControl::SetUp();
    Press = CreateComponent<TKeyPress>(&Commands);
    Press->Keys = InternText("ab");
    Probe = CreateComponent<TProbe>(&Press->OnPressed);
  }
  // Executes the command at clock time Time and answers whether it triggered.
  bool TriggersAt(float Time) {
    Clock.Time = Time;
    const int Before = Probe->Executed;
    Press->Execute();
    return Probe->Executed > Before;
  }
  TKeyPress* Press = nullptr;
  TProbe* Probe = nullptr;
};

TEST_F(KeyPress, FirstHeldKeyOfTheTextWins) {
  SetKeyState('A', true);
  SetKeyState('B', true);
  EXPECT_TRUE(TriggersAt(1));
  EXPECT_EQ(Press->KeyIndex, 0);
  SetKeyState('A', false);
  // The time has not moved, yet it triggers again, because without a RepeatDelay each execution
  // with a held key does.
  EXPECT_TRUE(TriggersAt(1));
  EXPECT_EQ(Press->KeyIndex, 1);
  EXPECT_EQ(Probe->Executed, 2);  // once per execution
  SetKeyState('B', false);
  EXPECT_FALSE(TriggersAt(1));
  // A miss keeps the index of the key that triggered last.
  EXPECT_EQ(Press->KeyIndex, 1);
}

TEST_F(KeyPress, RepeatDelayHoldsOffTriggersWhileHeldAndAcrossPresses) {
  Press->RepeatDelay = 0.25f;
  SetKeyState('B', true);
  EXPECT_TRUE(TriggersAt(1));
  EXPECT_FALSE(TriggersAt(1.1f));
  EXPECT_TRUE(TriggersAt(1.3f));
  SetKeyState('B', false);
  EXPECT_FALSE(TriggersAt(1.35f));
  SetKeyState('B', true);
  EXPECT_FALSE(TriggersAt(1.5f));  // pressed again within the delay
  // The wait counts from the last trigger at 1.3, not from the new press: 1.5 is 0.2 later, 1.55
  // is 0.25 later, and reaching the delay is enough.
  EXPECT_TRUE(TriggersAt(1.55f));
}

TEST_F(KeyPress, NothingTriggersBeforeTheFirstDelayHasPassed) {
  Press->RepeatDelay = 0.5f;
  SetKeyState('A', true);
  // A command that has never triggered counts from time 0, so 0.3 is too early and 0.5 is just
  // enough.
  EXPECT_FALSE(TriggersAt(0.3f));
  EXPECT_TRUE(TriggersAt(0.5f));
  Press->RepeatDelay = 0;
  EXPECT_TRUE(TriggersAt(0.5f));  // no delay: every execution while held
}

TEST_F(KeyPress, CloneStartsWithoutATriggerTime) {
  Press->RepeatDelay = 1;
  SetKeyState('A', true);
  EXPECT_TRUE(TriggersAt(5));
  const std::unique_ptr<TQuorComponent> Copy(Press->Clone());
  auto& CopiedPress = static_cast<TKeyPress&>(*Copy);
  auto& CopiedProbe = static_cast<TProbe&>(*CopiedPress.OnPressed.Get(0));
  // The original triggered at 5 and waits until 6. The copy runs at the same 5.5 but counts from
  // 0, so it triggers.
  EXPECT_FALSE(TriggersAt(5.5f));
  CopiedPress.Execute();
  EXPECT_EQ(CopiedProbe.Executed, 1);
}

TEST_F(KeyPress, KeysNameLettersInEitherCaseAndTheMouseButton) {
  Press->Keys = InternText("x{");
  SetKeyState('X', true);
  EXPECT_TRUE(TriggersAt(1));
  SetKeyState('X', false);
  SetKeyState(KeyMouseLeft, true);
  // The brace in Keys stands for the left mouse button, so the index is 1.
  EXPECT_TRUE(TriggersAt(1));
  EXPECT_EQ(Press->KeyIndex, 1);
  for (const char* None : {static_cast<const char*>(nullptr), InternText("")}) {
    // The mouse button is still held, so a false result comes from the text and not from the keys.
    Press->Keys = None;
    EXPECT_FALSE(TriggersAt(1));
  }
}

// Content that counts how often it produced itself: on Update, whenever it is marked changed.
class TCountedContent : public TContent {
public:
  void Update() override {
    if (Changed) ++Produced;
    Refresh();
  }
  // The parameter hides the counter of the same name. The content handed over is not kept, so it
  // is freed here.
  void AdoptContent(TContent* Produced) override { delete Produced; }
  int Produced = 0;
};
QUOR_REGISTER_TEST_CLASS(TCountedContent, 226);

TEST_F(FlowControl, RefreshContentMarksItChangedAndUpdatesIt) {
  TQuorComponentList Contents;
  auto* Content = CreateComponent<TCountedContent>(&Contents);
  Content->Changed = Contents.Changed = false;
  auto* Refresh = CreateComponent<TRefreshContent>(&Commands);
  Refresh->Content = Content;
  Refresh->Execute();
  EXPECT_EQ(Content->Produced, 1);
  EXPECT_TRUE(Contents.Changed);
  Refresh->Content = nullptr;
  // A command without content has to do nothing: a fatal error would throw and fail the test.
  Refresh->Execute();
}

// Read from the text format and back from project data, as a game gets it.
TEST_F(FlowControl, RefreshContentAtAMeshProducerRebuildsTheMeshAtItsNextDrawAndAtTheMeshDoesNot) {
  const tools::TTextProject Text = tools::ReadTextProject(tools::TSourceFile("refresh.xml", R"(<Project>
    <Mesh Name="BoxMesh"><Producers><MeshBox Name="Box"/></Producers></Mesh>
    <RefreshContent Content="Box"/>
    <RefreshContent Content="BoxMesh"/>
  </Project>)"));
  const std::vector<std::uint8_t> Data = WriteProjectData(*Text.Root);
  const std::unique_ptr<TQuorComponent> Root = ReadProjectData(Data.data(), Data.size());
  const TQuorComponentList& Children = dynamic_cast<TQuorParentComponent&>(*Root).Children;
  auto& Mesh = dynamic_cast<TMesh&>(*Children.Get(0));
  auto& Box = dynamic_cast<TMeshBox&>(*Mesh.Producers.Get(0));
  auto& RefreshProducer = dynamic_cast<TRefreshContent&>(*Children.Get(1));
  auto& RefreshMesh = dynamic_cast<TRefreshContent&>(*Children.Get(2));
  // The trip through project data must keep the reference: Content has to point at the very box
  // inside the mesh's producers.
  ASSERT_EQ(RefreshProducer.Content, &Box);

  Mesh.MakeCurrent();
  Box.Scale = {2, 2, 2};  // a direct write, as expression code makes, marks nothing
  RefreshMesh.Execute();
  Mesh.MakeCurrent();
  // Corner 6 has all coordinates at the positive end, so it shows the box's scale directly.
  // Marking the mesh does not mark its producer, so the old corner stays.
  EXPECT_EQ(Mesh.Vertices[6], (TVector3{1, 1, 1}));
  RefreshProducer.Execute();
  EXPECT_EQ(Mesh.Vertices[6], (TVector3{1, 1, 1}));  // not during the command
  Mesh.MakeCurrent();
  EXPECT_EQ(Mesh.Vertices[6], (TVector3{2, 2, 2}));
}

TEST_F(FlowControl, ClassIds) {
  const std::pair<std::int32_t, const char*> Classes[] = {
      {39, "TRepeat"}, {40, "TCondition"}, {41, "TKeyPress"}, {42, "TRefreshContent"}};
  for (const auto& [Id, Name] : Classes) {
    const TQuorComponentInfo* Info = ComponentManager().GetInfoById(Id);
    // Stops here on an unknown id, since the next line reads through the pointer.
    ASSERT_NE(Info, nullptr) << Id;
    EXPECT_EQ(Info->ClassName, Name);
  }
}

} // namespace
} // namespace quor
