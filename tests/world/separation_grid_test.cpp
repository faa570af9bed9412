// Separation through the neighbour grid gives what the walk over the whole category gives, bit for
// bit, also while code teleports models, animators move them and models are spawned mid-pass, at a
// scale so small that the squared distances are subnormal, in a crowd of hundreds of neighbours
// each, and at reaches whose cells span a good part of the field, all of it, and more.
#include "expr/code_builder.h"
#include "expr/quor_expression.h"
#include "tests/world/world_fixture.h"
#include "world/animators/animator_simple.h"
#include "world/spawn_model.h"
#include "world/steering/steering_controller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace quor {
namespace {


// Position, velocity and rotation of every live model, categories in order, as raw bytes.
using TSnapshot = std::vector<unsigned char>;

class SeparationGridTest : public test::WorldFixture {
protected:
  TSteeringController* AddController(TModel& Model, TModel& Leader, std::int32_t Category, float AvoidRadius) {
    auto* Controller = CreateComponent<TSteeringController>(&Model.OnUpdate);
    Controller->MaxSpeed = 5 * Scale;
    Controller->MaxForce = 10 * Scale;
    Controller->AdjustHeading = 255;
    Controller->AvoidRadius = AvoidRadius * Scale;
    auto* Seek = CreateComponent<TSteeringBehaviour>(&Controller->Behaviours);
    Seek->TargetModel = &Leader;
    auto* Separation = CreateComponent<TSteeringBehaviour>(&Controller->Behaviours);
    Separation->Kind = SteerSeparation;
    Separation->TargetCategory = Category;
    Separation->Weight = 1;
    CreateComponent<TSteeringBehaviour>(&Controller->Behaviours)->Kind = SteerWander;
    return Controller;
  }

  // A flock of 400 in category 1 and 100 in category 2 (separating from category 1 with a wider
  // reach), a leader, and models that code, an animator and a spawner move behind the grid's back;
  // every length times Scale, the flock in a square Spread units either way from the origin.
  void BuildWorld() {
    std::mt19937 Random(11);
    std::uniform_real_distribution<float> Place(-Spread * Scale, Spread * Scale), Speed(-3 * Scale, 3 * Scale);
    TModel* Leader = MakeLiveModel(0, {1 * Scale, 2 * Scale, 0});
    for (int I = 0; I < 500; ++I) {
      const std::uint8_t Category = I < 400 ? 1 : 2;
      TModel* Model = MakeLiveModel(Category, {Place(Random), Place(Random), Place(Random) * 0.05f});
      Model->Velocity = {Speed(Random), Speed(Random), 0};
      AddController(*Model, *Leader, 1, (Category == 1 ? 0.3f : 0.45f) * Radius);
    }
    TModelList& Flock = Models->GetCategory(1);
    Flock.Get(7)->Position = {std::numeric_limits<float>::quiet_NaN(), 0, 0};
    Flock.Get(8)->Position = {0, std::numeric_limits<float>::infinity(), 0};
    // Model 20 moves model 300 next to model 21 every frame; model 30 sweeps 301's y up and down.
    TCodeBuilder(CreateComponent<TQuorExpression>(&Flock.Get(20)->OnUpdate)->Expression)
        .Store(PropertyRefByName(*Flock.Get(300), "Position", 0), 0)
        .Store(PropertyRefByName(*Flock.Get(300), "Position", 1), 0.1f * Scale);
    Flock.Get(21)->Position = {0, 0, 0};
    auto* Ramp = CreateComponent<TAnimatorSimple>(&Flock.Get(30)->OnUpdate);
    Ramp->Target = PropertyRefByName(*Flock.Get(301), "Position", 1);
    Ramp->FromValue = -9 * Scale;
    Ramp->ToValue = 9 * Scale;
    Ramp->Duration = 0.1f;  // several units a frame, up and down
    Ramp->AutoReverse = 255;
    Ramp->RepeatCount = 100;
    Ramp->AutoStart = 255;
    // Model 100 spawns a copy (which steers too) near the leader every frame.
    TModel* Template = MakeModel(1, {});
    AddController(*Template, *Leader, 1, 0.3f * Radius);
    auto* Spawn = CreateComponent<TSpawnModel>(&Flock.Get(100)->OnUpdate);
    Spawn->Model = Template;
    Spawn->Position = {1.1f * Scale, 2.1f * Scale, 0};
    // Whether the grid serves during the pass.
    AddHook(Flock.Get(200)->OnUpdate,
            [this] { GridServed = GridServed || Models->SeparationGrids.For(Models->GetCategory(1), 1.2 * Scale); });
  }

  std::vector<TSnapshot> Run(bool Grids) {
    BuildWorld();
    Models->SeparationGrids.Enabled = Grids;
    std::vector<TSnapshot> Frames;
    for (int Frame = 1; Frame <= 30; ++Frame) {
      Clock.Time = Application.Time = float(Frame) / 30;
      RunFrame(1.0f / 30);
      TSnapshot Snapshot;
      Models->ForEachModel([&](const TModel& Model) {
        for (const TVector3* Value : {&Model.Position, &Model.Velocity, &Model.Rotation}) {
          const auto* Bytes = reinterpret_cast<const unsigned char*>(Value);
          Snapshot.insert(Snapshot.end(), Bytes, Bytes + sizeof(TVector3));
        }
      });
      Frames.push_back(std::move(Snapshot));
    }
    return Frames;
  }

  // A fresh world for the second run.
  void Rebuild() {
    TearDown();
    SetUp();
  }

  float Scale = 1;
  float Spread = 10;
  float Radius = 1;  // times every avoid radius
  bool GridServed = false;
};

TEST_F(SeparationGridTest, GivesTheListWalksResultBitForBit) {
  struct TCase {
    float Scale, Spread, Radius;
  };
  // 1e-20: the squares of the radius and of most distances are subnormal floats; a spread of 1.5:
  // hundreds of neighbours each, and models beyond the field the grid was built over. The flock
  // spans 20 units: at radii 8 and 16.5 times the first the cells are about half the field and
  // just wider than it; at 100 times they are far wider.
  for (const TCase Case : {TCase{1, 10, 1}, TCase{1e-20f, 10, 1}, TCase{1, 1.5f, 1}, TCase{1, 10, 8},
                           TCase{1, 10, 16.5f}, TCase{1, 10, 100}}) {
    Rebuild();
    Scale = Case.Scale;
    Spread = Case.Spread;
    Radius = Case.Radius;
    GridServed = false;
    const std::vector<TSnapshot> Walked = Run(false);
    EXPECT_FALSE(GridServed);
    Rebuild();
    GridServed = false;
    const std::vector<TSnapshot> Gridded = Run(true);
    if (Case.Radius == 1) {
      EXPECT_TRUE(GridServed);
    }
    ASSERT_EQ(Walked.size(), Gridded.size());
    for (std::size_t Frame = 0; Frame < Walked.size(); ++Frame) {
      ASSERT_EQ(Walked[Frame].size(), Gridded[Frame].size()) << "frame " << Frame + 1;
      EXPECT_EQ(std::memcmp(Walked[Frame].data(), Gridded[Frame].data(), Walked[Frame].size()), 0)
          << "scale " << Scale << ", spread " << Spread << ", radius times " << Radius << ", frame " << Frame + 1;
    }
  }
}

} // namespace
} // namespace quor
