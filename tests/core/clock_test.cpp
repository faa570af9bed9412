// The frame clock's step rule and the virtual clock of headless runs.
#include "core/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor {
namespace {

TEST(Clock, StepsLongerThanATenthOfASecondAreCut) {
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float Now, Elapsed, DeltaTime;
  } Cases[] = {
      {0.05f, 0.05f, 0.05f},
      {0.1f, 0.1f, 0.1f},
      {3.5f, 3.5f, 0.1f},     // a first frame long after start, or a stall
      {7.0f, NaN, 0.1f},
      {2.0f, -0.25f, -0.25f}, // a clock that went back is kept as it is
  };
  for (const auto& Case : Cases) {
    TClock Clock;
    Clock.Advance(Case.Now, Case.Elapsed);
    EXPECT_EQ(Clock.Time, Case.Now);
    EXPECT_EQ(Clock.DeltaTime, Case.DeltaTime) << "elapsed " << Case.Elapsed;
    EXPECT_EQ(Clock.LastTime, Case.Now);
  }
}

TEST(Clock, MeasuresTimeSinceTheLastFrame) {
  TClock Clock;
  Clock.Update();
  const float First = Clock.Time;
  EXPECT_GE(First, 0.0f);
  EXPECT_LE(Clock.DeltaTime, TClock::MaxDeltaTime);
  Clock.Update();
  EXPECT_GE(Clock.Time, First);
  EXPECT_EQ(Clock.DeltaTime, Clock.Time - First);
}

TEST(Clock, FixedStepGivesFrameITimeIxStep) {
  TClock Clock;
  Clock.UseFixedStep(1.0f / 60);
  for (int Frame = 1; Frame <= 1000; ++Frame) Clock.Update();
  EXPECT_EQ(Clock.Time, static_cast<float>(1000.0 * (1.0f / 60)));
  EXPECT_EQ(Clock.DeltaTime, 1.0f / 60);

  Clock.UseFixedStep(0.25f);
  Clock.Update();
  Clock.Update();
  EXPECT_EQ(Clock.Time, 0.5f);
  EXPECT_EQ(Clock.DeltaTime, 0.1f) << "the step rule holds for virtual time too";
}

} // namespace
} // namespace quor
