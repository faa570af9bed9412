// Collision rectangles, checks, pair order and responses.
#include "tests/world/world_fixture.h"
#include "world/collision/collision_define.h"
#include "world/collision/collision_pair.h"
#include "world/collision/collision_rect.h"
#include "world/remove_model.h"

namespace quor::test {
namespace {

class Collision : public WorldFixture {};

TEST_F(Collision, RectanglesOverlapOnlyWithPositiveArea) {
  struct TCase {
    TVector3 Position;
    TRect4 Bounds;
    TVector3 Offset;
    bool Overlaps;
  };
  // Against a 1 x 1 model at the origin.
  const TCase Cases[] = {
      {{1.0f, 0, 0}, {1, 1}, {}, false},     // edges touch
      {{0.999f, 0, 0}, {1, 1}, {}, true},
      {{0, -1.0f, 0}, {1, 1}, {}, false},
      {{0, 0, 0}, {0, 1}, {}, false},        // no width
      {{0, 0, 0}, {1, 0}, {}, false},        // no height
      {{0, 0, 5}, {1, 1, 9, 9}, {}, true},   // z and the last two elements play no part
      {{3, 0, 0}, {5.1f, 0.1f}, {}, true},   // the first element is the width
      {{3, 0, 0}, {0.1f, 5.1f}, {}, false},
      {{3, 0, 0}, {1, 1}, {-2.5f, 0}, true}, // the offset moves the centre
  };
  TModel* Origin = MakeModel(0, {}, {1, 1});
  for (const TCase& Case : Cases) {
    TModel* Other = MakeModel(0, Case.Position, Case.Bounds);
    Other->CollisionOffset = Case.Offset;
    EXPECT_EQ(TestPair(*Origin, *Other, CollisionReport), Case.Overlaps) << Case.Position.X << " " << Case.Position.Y;
    EXPECT_EQ(TestPair(*Other, *Origin, CollisionReport), Case.Overlaps);
  }
  EXPECT_EQ(GetCollisionRect(*MakeModel(0, {1, 2, 3}, {4, 6})), (TRect4{-1, -1, 3, 5}));
}

TEST_F(Collision, DefineAddsACheckEachTimeItRuns) {
  TQuorComponentList Startup;
  auto* Define = AddCommand<TCollisionDefine>(Startup);
  Define->Cat1 = 1;
  Define->Cat2 = 2;
  Define->Action = CollisionNotifyBoth;
  Startup.ExecuteAll();
  Startup.ExecuteAll();
  EXPECT_EQ(Checks->GetCheckCount(), 2);
  TModel* A = MakeLiveModel(1, {}, {1, 1});
  MakeLiveModel(2, {}, {1, 1});
  AddLog(A->OnCollision, "hit");
  Checks->CheckCollisions();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"hit", "hit"}));
}

TEST_F(Collision, ACategoryWithoutAListIsFatal) {
  Checks->AddCheck(0, 11, CollisionNotifyBoth);
  EXPECT_FATAL(Checks->CheckCollisions(), "QuorArrayList bad index (reading TCollisionDefine.Cat2)");
}

// Both pair searches must give the same contacts in the same order.
class CollisionOrder : public WorldFixture, public ::testing::WithParamInterface<TPairSearch> {
protected:
  void SetUp() override {
    WorldFixture::SetUp();
    Checks->PairSearch = GetParam();
  }
  // A live 1 x 1 model that logs its collisions under Name.
  TModel* Collider(const std::string& Name, std::uint8_t Category, float X = 0) {
    TModel* Model = MakeLiveModel(Category, {X, 0, 0}, {1, 1});
    AddLog(Model->OnCollision, Name);
    return Model;
  }
};

TEST_P(CollisionOrder, WithinACategoryEachPairOnceInListOrder) {
  Collider("a", 2);
  Collider("b", 2, 0.5f);
  Collider("c", 2, 0.25f);
  Checks->AddCheck(2, 2, CollisionNotifyBoth);
  Checks->CheckCollisions();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"a", "b", "a", "c", "b", "c"}));
}

TEST_P(CollisionOrder, BetweenTwoCategoriesTheFirstModelIsFromTheFirstCategory) {
  TModel* X = Collider("x", 4);
  Collider("y", 4, 0.3f);
  TModel* P = Collider("p", 1);
  Collider("q", 1, 5);  // too far
  Checks->AddCheck(4, 1, CollisionNotifyBoth);
  Checks->CheckCollisions();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"x", "p", "y", "p"}));
  EXPECT_EQ(Log[0].Current, X);  // each list runs with its own model current
  EXPECT_EQ(Log[1].Current, P);
  EXPECT_EQ(CurrentModel(), P);  // and the last one stays current
}

TEST_P(CollisionOrder, InactiveAndZeroSizeModelsNeverCollide) {
  Collider("a", 3);
  Collider("inactive", 3)->Active = false;
  Collider("flat", 3)->CollisionBounds = {1, 0};
  Collider("point", 3)->CollisionBounds = {};
  Collider("b", 3, 0.5f);
  Checks->AddCheck(3, 3, CollisionNotifyBoth);
  Checks->CheckCollisions();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"a", "b"}));
}

TEST_P(CollisionOrder, ARemovedModelFinishesItsTestsAsTheFirstAndIsSkippedAsTheSecond) {
  TModel* A = Collider("a", 1);
  AddCommand<TRemoveModel>(A->OnCollision);
  Collider("b", 2);
  Collider("c", 2, 0.5f);
  Checks->AddCheck(1, 2, CollisionNotifyBoth);  // a meets b and c although a is removed at b
  Checks->AddCheck(2, 1, CollisionNotifyBoth);  // a is inactive now
  Checks->CheckCollisions();
  EXPECT_EQ(Tags(), (std::vector<std::string>{"a", "b", "a", "c"}));
}

TEST_P(CollisionOrder, ChecksWithoutAResponseRunNoList) {
  Collider("a", 1);
  Collider("b", 1);
  Checks->AddCheck(1, 1, CollisionReport);
  Checks->AddCheck(1, 1, 7);
  Checks->CheckCollisions();
  EXPECT_TRUE(Log.empty());
}

INSTANTIATE_TEST_SUITE_P(BothSearches, CollisionOrder,
                         ::testing::Values(TPairSearch::AllPairs, TPairSearch::SortedSweep));

class StopModelSearch : public Collision {};

// A 1 x 1 model stepping from x = 0 by Velocity x 0.1 into a wall of Side; the step is tried in full,
// then halved while it exceeds a tenth of itself, and the first try that clears the wall stays.
TEST_F(StopModelSearch, KeepsTheFirstTryThatClearsTheWall) {
  struct TCase {
    float Velocity;
    float WallEdge;  // the wall's left edge for a positive velocity, its right edge for a negative one
    float StoppedAt;
  };
  const TCase Cases[] = {
      {10, 1.2f, 0.5f},      // the full step 1 overlaps, 0.5 clears
      {10, 0.8f, 0.25f},
      {10, 0.7f, 0.125f},
      {10, 0.6f, 0.0625f},   // the last try
      {10, 0.55f, 0},        // every try overlaps: back to the previous x
      {-10, -1.2f, 0},       // a negative step is never halved
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.WallEdge);
    const float WallCentre = Case.Velocity > 0 ? Case.WallEdge + 5 : Case.WallEdge - 5;
    TModel* Wall = MakeModel(0, {WallCentre, 0, 0}, {10, 10});
    TModel* Mover = MakeModel(0, {Case.Velocity * 0.1f, 0, 0}, {1, 1});
    Mover->Velocity = {Case.Velocity, 0, 0};
    Clock.DeltaTime = 0.1f;
    StopModel(*Mover, *Wall);
    EXPECT_FLOAT_EQ(Mover->Position.X, Case.StoppedAt);
    EXPECT_EQ(Mover->Velocity.X, Case.Velocity);
    EXPECT_EQ(Wall->Position.X, WallCentre);
  }
}

TEST_F(StopModelSearch, SearchesXWithYHeldBackThenY) {
  // Moving up and right into a wall whose lower left corner (0.8, 0.7) lies ahead: with y held
  // back x clears the wall and keeps its full step, then y is stopped short. Searched at y's full
  // step, x would be stopped at 0.25 instead and y would keep its step.
  TModel* Wall = MakeLiveModel(1, {5.8f, 5.7f, 0}, {10, 10});
  TModel* Mover = MakeLiveModel(0, {0, 0, 0}, {1, 1});
  Mover->Velocity = {10, 10, 0};
  AddLog(Mover->OnCollision, "mover");
  AddLog(Wall->OnCollision, "wall");
  Checks->AddCheck(0, 1, CollisionStopFirst);
  RunFrame(0.1f);
  EXPECT_FLOAT_EQ(Mover->Position.X, 1);
  EXPECT_FLOAT_EQ(Mover->Position.Y, 0.125f);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"mover"}));
}

} // namespace
} // namespace quor::test
