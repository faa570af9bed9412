// Animators: the ramp's passes and cycles, the arpeggio, the expression animator, groups and starting.
#include "expr/code_builder.h"
#include "tests/world/world_fixture.h"
#include "world/animators/animator_arpeggio.h"
#include "world/animators/animator_expression.h"
#include "world/animators/animator_group.h"
#include "world/animators/animator_simple.h"
#include "world/animators/start_animator.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor {
namespace {

// Drives animators by hand and compares the values they write into a model's properties after each
// step. The fixture makes one model, Subject; MakeRamp aims a ramp at its Position.X, and Advance
// steps an animator and notes that coordinate after each step. The usual step of 0.125 is exact in
// binary, so most expectations compare floats for equality without a tolerance. The group fixture
// builds on this one and aims its members at the cells of Rotation instead. One test goes through
// whole frames of the world to show where the step comes from in a game.
class AnimatorTest : public test::WorldFixture {
protected:
  void SetUp() override {
    // The base fixture is set up first, since MakeModel and Root come from it.
    WorldFixture::SetUp();
    Subject = MakeModel();
  }

  // A ramp on the subject's Position.X, owned by the fixture's tree.
  TAnimatorSimple* MakeRamp(float Duration, float From, float To) {
    auto* Ramp = CreateComponent<TAnimatorSimple>(&Root->Children);
    // The last argument picks the vector's cell: 0 is X.
    Ramp->Target = PropertyRefByName(*Subject, "Position", 0);
    Ramp->Duration = Duration;
    Ramp->FromValue = From;
    Ramp->ToValue = To;
    return Ramp;
  }

  // The target's value after each of Frames advances by Step.
  std::vector<float> Advance(TAnimatorBase& Animator, int Frames, float Step = 0.125f) {
    // Position.X is noted whatever the animator's target is, so tests with another target ignore
    // the result and read their own cell.
    std::vector<float> Values;
    for (int Frame = 0; Frame < Frames; ++Frame) {
      Animator.Advance(Step);
      Values.push_back(Subject->Position.X);
    }
    return Values;
  }

  TModel* Subject = nullptr;
};

// Eight steps of 0.125 s on a ramp from 0 to 10 in one second: 10 * 0.125 = 1.25 more each time.
// The start value is missing because Start has already written it.
std::vector<float> Up() { return {1.25f, 2.5f, 3.75f, 5, 6.25f, 7.5f, 8.75f, 10}; }
// The way back likewise leaves out the 10 it starts from.
std::vector<float> Down() { return {8.75f, 7.5f, 6.25f, 5, 3.75f, 2.5f, 1.25f, 0}; }
std::vector<float> Joined(std::initializer_list<std::vector<float>> Parts) {
  std::vector<float> All;
  for (const std::vector<float>& Part : Parts) All.insert(All.end(), Part.begin(), Part.end());
  return All;
}

TEST_F(AnimatorTest, RampWritesEachFrameAndOvershootsOnceWhenItStops) {
  TAnimatorSimple* Ramp = MakeRamp(1, 0, 10);
  // A value off the ramp, so the 0 expected below can come just from Start, which writes FromValue
  // before any advance.
  Subject->Position.X = 99;
  Ramp->Start();
  EXPECT_EQ(Subject->Position.X, 0);
  // After eight steps the time equals Duration and the ramp still runs. The ninth takes it to
  // 1.125 s, writes 11.25 and stops it.
  EXPECT_EQ(Advance(*Ramp, 9), Joined({Up(), {11.25f}}));
  EXPECT_FALSE(Ramp->IsActive);
  EXPECT_TRUE(Ramp->HasFinished);
  // A finished ramp writes no more, and its overshoot stays in place.
  EXPECT_EQ(Advance(*Ramp, 2), (std::vector<float>{11.25f, 11.25f}));
}

TEST_F(AnimatorTest, SmoothRampEasesAndLandsExactlyOnTheEndValue) {
  TAnimatorSimple* Ramp = MakeRamp(1, 0, 10);
  Ramp->Smooth = 255;
  Ramp->Start();
  const std::vector<float> Values = Advance(*Ramp, 9);
  // The second step is at 0.25 of the duration: 3 * 0.0625 - 2 * 0.015625 = 0.15625, times 10.
  EXPECT_EQ(Values[1], 1.5625f);  // SmoothStep(0, 1, 0.25) = 0.15625
  // The curve is symmetric, so at 0.75 it lies as far below the end as it lay above the start at
  // 0.25.
  EXPECT_EQ(Values[5], 10 - 1.5625f);
  // At 1.125 s the curve is held at 1, so a smooth ramp does not overshoot as a linear one does.
  EXPECT_EQ(Values[8], 10);
  EXPECT_TRUE(Ramp->HasFinished);
}

TEST_F(AnimatorTest, ReversingRampRepeatsItsCycleAndStopsPastTheStart) {
  TAnimatorSimple* Ramp = MakeRamp(1, 0, 10);
  Ramp->AutoReverse = 255;
  // Counts the repeats after the first run, so 1 means two cycles.
  Ramp->RepeatCount = 1;
  Ramp->Start();
  // The step that passes an end writes the end value once more, so a cycle takes 8 + 1 + 8 + 1 =
  // 18 frames, not 16.
  const std::vector<float> Cycle = Joined({Up(), {10}, Down(), {0}});
  // 18 frames of the first cycle and 8 + 1 + 8 of the second make 35, which ends exactly on the
  // start value with the ramp still active.
  EXPECT_EQ(Advance(*Ramp, 35), Joined({Cycle, Up(), {10}, Down()}));
  EXPECT_TRUE(Ramp->IsActive);
  // With no cycle left, the next step is not held at the start but runs on to -1.25.
  EXPECT_EQ(Advance(*Ramp, 1), (std::vector<float>{-1.25f}));
  EXPECT_TRUE(Ramp->HasFinished);
}

TEST_F(AnimatorTest, BeginTimeHoldsTheStartValueAndAutoStartOnlyStartsInTheFirstUpdate) {
  TAnimatorSimple* Ramp = MakeRamp(1, 2, 4);
  Ramp->BeginTime = 0.5f;
  Ramp->AutoStart = 255;
  Subject->Position.X = 7;
  // The first update starts the ramp and replaces the 7 by 2. The next four use up the delay of
  // 0.5 s, and then each step adds 2 * 0.125 = 0.25.
  EXPECT_EQ(Advance(*Ramp, 7), (std::vector<float>{2, 2, 2, 2, 2, 2.25f, 2.5f}));
  // Six steps of 0.125, not seven: the update that starts the animator does not count its own
  // time.
  EXPECT_EQ(Ramp->ElapsedTime, 0.75f);
}

TEST_F(AnimatorTest, StoppedAnimatorStaysStoppedDespiteAutoStart) {
  TAnimatorSimple* Ramp = MakeRamp(0.25f, 0, 1);
  Ramp->AutoStart = 255;
  // One update to start, two to reach 0.25 s and one to pass it.
  Advance(*Ramp, 4);
  ASSERT_TRUE(Ramp->HasFinished);
  // A value the ramp would overwrite if AutoStart started it a second time.
  Subject->Position.X = 5;
  EXPECT_EQ(Advance(*Ramp, 3), (std::vector<float>{5, 5, 5}));
  EXPECT_FALSE(Ramp->IsActive);
}

TEST_F(AnimatorTest, RampWithoutDurationEndsAtOnceOnItsLastValue) {
  TAnimatorSimple* Ramp = MakeRamp(0, 3, 8);
  Ramp->Start();
  // With no time to spread the values over, the first advance goes straight to ToValue and
  // finishes.
  EXPECT_EQ(Advance(*Ramp, 1), (std::vector<float>{8}));
  EXPECT_TRUE(Ramp->HasFinished);
  Ramp->AutoReverse = 255;
  Ramp->Start();
  // With AutoReverse the last value is that of the way back, so the ramp ends on FromValue.
  EXPECT_EQ(Advance(*Ramp, 2), (std::vector<float>{3, 3}));
  EXPECT_TRUE(Ramp->HasFinished);
}

TEST_F(AnimatorTest, TargetsThatAreNoFloatCellAreNeverWritten) {
  TModel* Other = MakeModel();
  Other->Category = 7;
  Other->Position = {1, 2, 3};
  Other->Rotation = {4, 5, 6};
  // From and to are both 50, a value found nowhere in Other, so a write at any moment of the ramp
  // would show.
  TAnimatorSimple* Ramp = MakeRamp(1, 50, 50);
  const TPropertyRef Targets[] = {
      {},                                                 // none
      PropertyRefByName(*Other, "Category"),              // a byte
      PropertyRefByName(*Other, "Position", 3),           // past the vector's last cell
      PropertyRefByName(*Other, "OnUpdate"),              // a list
      {Other, PropertyRefByName(*Root, "Children").Property, 0},  // another class's property
  };
  for (const TPropertyRef& Target : Targets) {
    Ramp->Target = Target;
    // Start writes as well as Advance, so both have to refuse an unsuitable target.
    Ramp->Start();
    Advance(*Ramp, 3);
    EXPECT_EQ(Other->Category, 7);
    EXPECT_EQ(Other->Position, (TVector3{1, 2, 3}));
    EXPECT_EQ(Other->Rotation, (TVector3{4, 5, 6}));
    EXPECT_EQ(Other->OnUpdate.GetCount(), 0);
  }
  // The control: the same ramp does write once its target is a float cell, here Z.
  Ramp->Target = PropertyRefByName(*Other, "Rotation", 2);
  Ramp->Start();
  EXPECT_EQ(Other->Rotation, (TVector3{4, 5, 50}));
}

TEST_F(AnimatorTest, ArpeggioAlternatesEvery20MillisecondsAndRestoresOnStop) {
  auto* Arpeggio = CreateComponent<TAnimatorArpeggio>(&Root->Children);
  Arpeggio->Target = PropertyRefByName(*Subject, "Position", 0);
  Arpeggio->Duration = 0.1f;
  Subject->Position.X = 3;
  Arpeggio->Start();
  // 0.01 s is still in step 0, which shows the plain value; the odd steps show it doubled.
  EXPECT_EQ(Advance(*Arpeggio, 1, 0.01f), (std::vector<float>{3}));
  // The time is now 0.03, 0.05 and 0.07 s, in steps 1, 2 and 3.
  EXPECT_EQ(Advance(*Arpeggio, 3, 0.02f), (std::vector<float>{6, 3, 6}));
  EXPECT_EQ(Advance(*Arpeggio, 2, 0.02f), (std::vector<float>{3, 3}));  // past Duration: stopped, restored
  EXPECT_TRUE(Arpeggio->HasFinished);

  // Started again while doubled, it alternates from the doubled value.
  Arpeggio->Start();
  Advance(*Arpeggio, 1, 0.025f);
  ASSERT_EQ(Subject->Position.X, 6);
  Arpeggio->Start();
  // The second start takes the 6 it finds as its base: step 1 doubles it to 12, and at 0.05 s step
  // 2 shows 6 again.
  EXPECT_EQ(Advance(*Arpeggio, 2, 0.025f), (std::vector<float>{12, 6}));
  Arpeggio->Stop();
  // Stop restores the value found at the latest start, 6, and not the original 3.
  EXPECT_EQ(Subject->Position.X, 6);
}

// The step number is the float LocalTime over 0.02 in double: 0.06f lies just below 0.06, so it is
// still in step 2 (0.02 rounded to float first would make it step 3).
TEST_F(AnimatorTest, ArpeggioCountsItsStepsAgainstTheUnroundedStepLength) {
  auto* Arpeggio = CreateComponent<TAnimatorArpeggio>(&Root->Children);
  Arpeggio->Target = PropertyRefByName(*Subject, "Position", 0);
  // Even steps expect 3 and odd ones 6. 0.1f lies just above 0.1 and reaches step 5, while 0.12f
  // lies just below 0.12 and is still in it, so both expect 6.
  const struct {
    float LocalTime, Value;
  } Cases[] = {{0.02f, 3}, {0.04f, 6}, {0.06f, 3}, {0.08f, 6}, {0.1f, 6}, {0.12f, 6}};
  for (const auto& Case : Cases) {
    // Start takes the current value as its base, so a 6 left by the case before must be reset.
    Subject->Position.X = 3;
    Arpeggio->Start();
    EXPECT_EQ(Advance(*Arpeggio, 1, Case.LocalTime), (std::vector<float>{Case.Value})) << Case.LocalTime;
  }
}

TEST_F(AnimatorTest, ExpressionAnimatorWritesWhatItsCodeReturns) {
  auto* Animator = CreateComponent<TAnimatorExpression>(&Root->Children);
  Animator->Target = PropertyRefByName(*Subject, "Position", 1);
  // The operands come before the operator: Position.X, then 2, then the product is returned, so
  // 1.5 gives 3.
  TCodeBuilder(Animator->Expression).Value(PropertyRefByName(*Subject, "Position", 0)).Constant(2).Op(OpMultiply).Return();
  Subject->Position = {1.5f, 0, 0};
  Animator->BeginTime = 0.2f;
  Animator->Start();
  // One step reaches 0.125 s, short of the 0.2 s delay; the second reaches 0.25 s and writes.
  Advance(*Animator, 1);
  EXPECT_EQ(Subject->Position.Y, 0);  // still in its start delay
  Advance(*Animator, 1);
  EXPECT_EQ(Subject->Position.Y, 3);
}

TEST_F(AnimatorTest, AnimatorInAModelListAdvancesByTheFramesDeltaTime) {
  TModel* Live = MakeLiveModel();
  auto* Ramp = CreateComponent<TAnimatorSimple>(&Live->OnUpdate);
  Ramp->Target = PropertyRefByName(*Live, "Scale", 2);
  Ramp->Duration = 1;
  Ramp->ToValue = 4;
  Ramp->AutoStart = 255;
  RunFrame(0.125f);
  // The first frame just starts the ramp and writes its start value.
  EXPECT_EQ(Live->Scale.Z, 0);
  RunFrame(0.25f);
  // 4 * 0.25 = 1. Had the first frame's time counted too, it would be 4 * 0.375 = 1.5.
  EXPECT_EQ(Live->Scale.Z, 1);
}

class AnimatorGroupTest : public AnimatorTest {
protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    Group = CreateComponent<TAnimatorGroup>(&Root->Children);
    // The hook counts how often OnStop runs, which the tests compare with the number of stops.
    AddHook(Group->OnStop, [this] { ++Stops; });
  }
  TAnimatorSimple* AddMember(float Duration) {
    auto* Member = CreateComponent<TAnimatorSimple>(&Group->Members);
    // The new member is already in the list, so count less one is its own index: the first turns
    // X, the second Y, the third Z. A fourth would have no cell to write.
    Member->Target = PropertyRefByName(*Subject, "Rotation", Group->Members.GetCount() - 1);
    Member->Duration = Duration;
    Member->ToValue = 1;
    return Member;
  }
  TAnimatorGroup* Group = nullptr;
  int Stops = 0;
};

TEST_F(AnimatorGroupTest, StopsWhenEveryMemberHasFinishedAndRunsOnStopOnce) {
  TAnimatorSimple* Short = AddMember(0.25f);
  TAnimatorSimple* Long = AddMember(0.5f);
  Group->AutoStart = 255;
  Group->Advance(0.125f);  // starts the group and its members, and advances them at once
  EXPECT_TRUE(Short->IsActive && Long->IsActive);
  // Half of the short member's 0.25 s has passed, so the group's starting update does count for
  // its members.
  EXPECT_EQ(Subject->Rotation.X, 0.5f);
  // Takes the members to 0.375 s, past the short one's end but not the long one's.
  Advance(*Group, 2);
  EXPECT_TRUE(Short->HasFinished);
  EXPECT_TRUE(Group->IsActive);
  // At 0.625 s the long member is past its 0.5 s, and the group stops in the same update.
  Advance(*Group, 2);
  EXPECT_TRUE(Long->HasFinished);
  EXPECT_TRUE(Group->HasFinished);
  EXPECT_EQ(Stops, 1);
  Advance(*Group, 3);
  EXPECT_EQ(Stops, 1);
}

// The delay and the duration add up to 0.5 s. Four steps reach that exactly and the group still
// runs; the fifth passes it and stops the group and its unfinished member.
TEST_F(AnimatorGroupTest, WithADurationStopsItsMembersWhenTimeIsOver) {
  TAnimatorSimple* Member = AddMember(10);
  Group->Duration = 0.25f;
  Group->BeginTime = 0.25f;
  Group->Start();
  Advance(*Group, 1);
  // 0.125 s of the member's 10 s.
  EXPECT_EQ(Subject->Rotation.X, 0.0125f);  // advanced also during the group's delay
  Advance(*Group, 3);
  EXPECT_TRUE(Group->IsActive);
  Advance(*Group, 1);
  EXPECT_TRUE(Group->HasFinished);
  EXPECT_TRUE(Member->HasFinished);
  // 0.5 / 10: the update that stops the group no longer moves the member.
  EXPECT_EQ(Subject->Rotation.X, 0.05f);
  EXPECT_EQ(Stops, 1);
}

TEST_F(AnimatorGroupTest, WithoutMembersNeverStopsByItself) {
  Group->Start();
  // 12.5 s go by: having no unfinished member does not count as being finished.
  Advance(*Group, 100);
  EXPECT_TRUE(Group->IsActive);
  EXPECT_EQ(Stops, 0);
}

TEST_F(AnimatorTest, StartAnimatorRestartsARunningAnimatorAndIgnoresNone) {
  TAnimatorSimple* Ramp = MakeRamp(1, 0, 10);
  TQuorComponentList Commands;
  auto* StartIt = CreateComponent<TStartAnimator>(&Commands);
  // ExecuteAll must pass over this one without effect, in both calls.
  CreateComponent<TStartAnimator>(&Commands);  // without an animator
  StartIt->Animator = Ramp;
  Commands.ExecuteAll();
  Advance(*Ramp, 4);
  // Four steps of 1.25; the ramp is in mid-run when it is started again.
  ASSERT_EQ(Subject->Position.X, 5);
  // The restart writes the start value at once and sets the time back, so the next step gives 1.25
  // as on a first run.
  Commands.ExecuteAll();
  EXPECT_EQ(Subject->Position.X, 0);
  EXPECT_EQ(Ramp->ElapsedTime, 0);
  EXPECT_EQ(Advance(*Ramp, 1), (std::vector<float>{1.25f}));
}

} // namespace
} // namespace quor
