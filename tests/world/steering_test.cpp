// Steering: each behaviour's force, the blend, the force and speed limits, and the heading.
#include "expr/code_builder.h"
#include "tests/world/world_fixture.h"
#include "world/steering/steering_controller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

// Destroyed components leave their owner list.
void DestroyAll(TQuorComponentList& List) {
  while (List.GetCount() > 0) delete List.Last();
}

class SteeringTest : public test::WorldFixture {
protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Steered = MakeLiveModel(1);
    Target = MakeModel(0, {10, 0, 0});
    Controller = CreateComponent<TSteeringController>(&Root->Children);
    Controller->MaxForce = 1000;
    Controller->MaxSpeed = 1000;
  }

  TSteeringBehaviour* AddBehaviour(std::uint8_t Kind, float Weight = 0) {
    auto* Behaviour = CreateComponent<TSteeringBehaviour>(&Controller->Behaviours);
    Behaviour->Kind = Kind;
    Behaviour->TargetModel = Target;
    Behaviour->TargetCategory = 1;
    Behaviour->Weight = Weight;
    return Behaviour;
  }

  // One Execute with the steered model current and dt 0.1; the velocity it leaves.
  TVector3 Steer() {
    SetCurrentModel(Steered);
    Controller->Execute();
    SetCurrentModel(nullptr);
    return Steered->Velocity;
  }

  TModel* Steered = nullptr;
  TModel* Target = nullptr;
  TSteeringController* Controller = nullptr;
};

TEST_F(SteeringTest, SeekAndFleeFollowTheOffsetWithinTheForceLimit) {
  struct TCase {
    std::uint8_t Kind;
    float MaxForce;
    TVector3 Velocity;
  } const Cases[] = {
      {SteerSeek, 1000, {1, 0, 0}},
      {SteerSeek, 2, {0.2f, 0, 0}},
      {SteerFlee, 1000, {-1, 0, 0}},
  };
  for (const TCase& Case : Cases) {
    DestroyAll(Controller->Behaviours);
    AddBehaviour(Case.Kind);
    Controller->MaxForce = Case.MaxForce;
    Steered->Velocity = {};
    EXPECT_EQ(Steer(), Case.Velocity) << int(Case.Kind) << " " << Case.MaxForce;
  }
  // The current velocity is subtracted from the desired one.
  Controller->MaxForce = 1000;
  Steered->Velocity = {0, 2, 0};
  EXPECT_EQ(Steer(), (TVector3{-1, 1.8f, 0}));
}

TEST_F(SteeringTest, BehavioursBlendByTheirShareAndWeight) {
  AddBehaviour(SteerSeek);
  AddBehaviour(SteerSeek);
  EXPECT_EQ(Steer(), (TVector3{1, 0, 0}));  // half of each
  DestroyAll(Controller->Behaviours);
  Steered->Velocity = {};
  AddBehaviour(SteerSeek, 0.5f);
  AddBehaviour(SteerSeek);
  EXPECT_EQ(Steer(), (TVector3{1.5f, 0, 0}));  // all of the first, half of the second
}

TEST_F(SteeringTest, SpeedIsLimitedAlsoWithoutBehaviours) {
  Controller->MaxSpeed = 1;
  Steered->Velocity = {3, 4, 0};
  EXPECT_EQ(Steer(), (TVector3{0.6f, 0.8f, 0}));
  Controller->MaxSpeed = 0;  // the default stops the model
  EXPECT_EQ(Steer(), (TVector3{}));
}

TEST_F(SteeringTest, AdjustHeadingPointsTheModelsYAxisAlongItsVelocity) {
  Controller->AdjustHeading = 255;
  Steered->Rotation = {0.3f, 0.4f, 0};
  Steered->Velocity = {0, 1, 0};
  Steer();
  // (pi/2 - 1.57) / 6.28 with only the product rounded; rounding the angle first gives 0.000126810584.
  EXPECT_EQ(Steered->Rotation.Z, 0.000126803629f);
  Steered->Velocity = {1, 0, 0};
  Steer();
  EXPECT_NEAR(Steered->Rotation.Z, -0.25f, 0.0001f);
  EXPECT_EQ(Steered->Rotation.Z, static_cast<float>(-1.57 / 6.28));
  EXPECT_EQ(Steered->Rotation.X, 0.3f);
  EXPECT_EQ(Steered->Rotation.Y, 0.4f);
}

TEST_F(SteeringTest, SeparationCountsModelsNearbyOrAheadOnly) {
  Controller->AvoidRadius = 1;
  AddBehaviour(SteerSeparation);
  struct TCase {
    float X;  // of the other model; the steered one is at the origin heading along +x
    bool Counts;
  } const Cases[] = {{-2.5f, true}, {-3.5f, false}, {3.5f, true}, {4.5f, false}, {0, false}};
  for (const TCase& Case : Cases) {
    TModel* Other = MakeLiveModel(1, {Case.X, 0, 0});
    Steered->Velocity = {1, 0, 0};
    const float Push = Case.X < 0 ? 0.1f : -0.1f;  // a unit force over dt 0.1
    EXPECT_EQ(Steer(), (TVector3{Case.Counts ? 1 + Push : 1, 0, 0})) << Case.X;
    Models->RemoveModel(Other);
    Models->FlushRemoved();
  }
}

TEST_F(SteeringTest, SeparationAveragesThePushesAndNormalisesThem) {
  Controller->AvoidRadius = 1;
  AddBehaviour(SteerSeparation);
  MakeLiveModel(1, {1, 0, 0});
  MakeLiveModel(1, {0, -2, 0});
  MakeLiveModel(2, {0, 1, 0});  // another category
  // Pushes (-1, 0, 0) and (0, 0.5, 0): their mean normalised, over dt 0.1.
  const TVector3 Velocity = Steer();
  EXPECT_FLOAT_EQ(Velocity.X, static_cast<float>(-0.1 * 2 / std::sqrt(5.0)));
  EXPECT_FLOAT_EQ(Velocity.Y, static_cast<float>(0.1 / std::sqrt(5.0)));
  EXPECT_EQ(Velocity.Z, 0);
}

TEST_F(SteeringTest, WanderOnAStillModelTurnsFromAngleZeroByTheNoise) {
  AddBehaviour(SteerWander);
  Steered->Position = {0.3f, 0.7f, 0};
  Application.Time = 1.5f;  // the application's Time, which code may rewrite, not the clock's
  Clock.Time = 40;
  // Noise 0.171024 turns the force by a quarter of 0.171024 x 2 pi: 0.268643 radians, over dt 0.1.
  const TVector3 Velocity = Steer();
  EXPECT_FLOAT_EQ(Velocity.X, 0.0964131728f);
  EXPECT_FLOAT_EQ(Velocity.Y, 0.0265424196f);
  EXPECT_EQ(Velocity.Z, 0);
}

TEST_F(SteeringTest, TheForceActsOverTheApplicationsDeltaTime) {
  AddBehaviour(SteerSeek);
  Clock.DeltaTime = 0.1f;
  Application.DeltaTime = 0.025f;  // a slow-motion effect rewrote it
  EXPECT_EQ(Steer(), (TVector3{0.25f, 0, 0}));
}

TEST_F(SteeringTest, ExpressionForceIsWhatTheCodeLeavesInForce) {
  TSteeringBehaviour* Behaviour = AddBehaviour(SteerExpression);
  TCodeBuilder(Behaviour->ForceExpression).Store(PropertyRefByName(*Behaviour, "Force", 2), 5);
  EXPECT_EQ(Steer(), (TVector3{0, 0, 0.5f}));
  DestroyAll(Behaviour->ForceExpression);
  EXPECT_EQ(Steer(), (TVector3{0, 0, 1}));  // unwritten, Force keeps its last value
}

TEST_F(SteeringTest, MissingModelsZeroMassAndUnknownKindsSteerNothing) {
  TSteeringBehaviour* Seek = AddBehaviour(SteerSeek);
  Seek->TargetModel = nullptr;
  AddBehaviour(SteerFlee)->TargetModel = nullptr;
  AddBehaviour(5);
  Steered->Velocity = {1, 2, 3};
  EXPECT_EQ(Steer(), (TVector3{1, 2, 3}));

  Seek->TargetModel = Target;
  Controller->Mass = 0;
  EXPECT_EQ(Steer(), (TVector3{1, 2, 3}));

  Controller->Mass = 1;
  Controller->Execute();  // no current model
  EXPECT_EQ(Steered->Velocity, (TVector3{1, 2, 3}));
}

TEST_F(SteeringTest, SeparationFromAMissingCategoryIsFatal) {
  AddBehaviour(SteerSeparation)->TargetCategory = 11;
  EXPECT_FATAL(Steer(), "QuorArrayList bad index (reading TSteeringBehaviour.TargetCategory)");
}

} // namespace
} // namespace quor
