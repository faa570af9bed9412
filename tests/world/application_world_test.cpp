// The application drives the models: spawned at load, moved and stopped in the update pass, drawn
// in the render pass, frozen by application states.
#include "app/app_state.h"
#include "app/program_entry.h"
#include "app/set_app_state.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "platform/headless/headless_platform.h"
#include "render/back_buffer.h"
#include "render/render_sprite.h"
#include "tests/support/fatal_error_capture.h"
#include "world/collision/collision_define.h"
#include "world/collision/collision_pair.h"
#include "world/spawn_model.h"

namespace quor::test {
namespace {

class ApplicationWorld : public ThrowingFatalErrors {
protected:
  void SetUp() override {
    ThrowingFatalErrors::SetUp();
    SetPlatform(&HeadlessPlatform());
    Root = CreateComponent<TQuorParentComponent>();
    App = CreateComponent<TQuorApplication>(&Root->Children);
    auto* Define = CreateComponent<TCollisionDefine>(&App->OnLoaded);
    Define->Cat1 = 1;
    Define->Cat2 = 2;
    Define->Action = CollisionStopFirst;
    // A 1 x 1 sprite moving right at 10 units per second from the origin, towards a wall at x = 2.5.
    TModel* Mover = Template(1, {1, 1});
    Mover->Velocity = {10, 0, 0};
    CreateComponent<TRenderSprite>(&Mover->OnRender);
    Spawn(Mover, {0, 0, 0});
    Spawn(Template(2, {1, 10}), {3, 0, 0});
  }
  void TearDown() override {
    Running.reset();
    ThrowingFatalErrors::TearDown();
  }
  TModel* Template(std::uint8_t Category, TRect4 Bounds) {
    auto* Model = CreateComponent<TModel>(&App->States);
    Model->Category = Category;
    Model->CollisionBounds = Bounds;
    return Model;
  }
  void Spawn(TModel* Model, TVector3 Position) {
    auto* Command = CreateComponent<TSpawnModel>(&App->OnLoaded);
    Command->Model = Model;
    Command->Position = Position;
  }
  void Start() {
    Running = AdoptProject(std::unique_ptr<TQuorComponent>(Root));
    App->StartUp(false);
    App->Clock->UseFixedStep(0.1f);
  }
  TModel& Mover() const { return *App->Models->GetCategory(1).Get(0); }
  // Runs frames; the mover's x after each.
  std::vector<float> MoverXOverFrames(int Frames) {
    std::vector<float> Xs;
    for (int Frame = 0; Frame < Frames; ++Frame) {
      App->Frame();
      Xs.push_back(Mover().Position.X);
    }
    return Xs;
  }

  TQuorParentComponent* Root = nullptr;
  TQuorApplication* App = nullptr;
  std::unique_ptr<TQuorApplication> Running;
};

TEST_F(ApplicationWorld, ASpawnedModelMovesAtItsVelocityAndStopsAtTheWall) {
  Start();
  ASSERT_EQ(App->Models->GetCategory(2).GetCount(), 1);
  EXPECT_EQ(MoverXOverFrames(4), (std::vector<float>{1, 2, 2, 2}));  // 3 would overlap the wall

  // The sprite is drawn where the model is: 2 units right of the centre, about 72 pixels each.
  TRgbImage Image;
  HeadlessPlatform().SetBeforePresent([&] { Image = ReadBackBuffer(800, 600); });
  App->Frame();
  HeadlessPlatform().SetBeforePresent(nullptr);
  const auto Lit = [&Image](int X) { return Image.PixelAt(400 + X, 300)[0] > 24; };
  EXPECT_TRUE(Lit(144));
  EXPECT_FALSE(Lit(0));
}

TEST_F(ApplicationWorld, StatesFreezeModelsOrLetThemPassThrough) {
  auto* Frozen = CreateComponent<TAppState>(&App->States);
  Frozen->ModelUpdatesEnabled = 0;
  auto* Ghost = CreateComponent<TAppState>(&App->States);
  Ghost->CollisionsEnabled = 0;
  Start();
  TQuorComponentList Commands;
  auto* Switch = CreateComponent<TSetAppState>(&Commands);
  Switch->State = Frozen;
  Switch->Execute();
  EXPECT_EQ(MoverXOverFrames(2), (std::vector<float>{0, 0}));
  Switch->State = Ghost;
  Switch->Execute();
  EXPECT_EQ(MoverXOverFrames(4), (std::vector<float>{1, 2, 3, 4}));
}

} // namespace
} // namespace quor::test
