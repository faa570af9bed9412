// The mouse controller: the window mapped onto ScaleX by ScaleY around the origin, y pointing up.
#include "platform/keyboard.h"
#include "tests/world/world_fixture.h"
#include "world/animators/mouse_model_controller.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class MouseModelControllerTest : public test::WorldFixture {
protected:
  void TearDown() override {
    ResetInputState();
    WorldFixture::TearDown();
  }
};

TEST_F(MouseModelControllerTest, PullsTheModelTowardsThePointUnderThePointer) {
  TModel* Model = MakeModel(0, {1, 1, 0});
  Model->Velocity.Z = 7;
  auto* Controller = CreateComponent<TMouseModelController>(&Root->Children);
  Controller->Model = Model;
  Controller->ScaleX = 5;
  Controller->ScaleY = 4;
  struct TCase {
    std::int32_t X, Y;
    TVector3 Velocity;
  } const Cases[] = {
      {400, 300, {-10, -10, 7}},  // the centre maps to the origin
      {800, 0, {40, 30, 7}},      // top right
      {0, 600, {-60, -50, 7}},    // bottom left
      {600, 450, {15, -30, 7}},
  };
  for (const TCase& Case : Cases) {
    SetMousePosition(Case.X, Case.Y);
    Controller->Execute();
    EXPECT_EQ(Model->Velocity, Case.Velocity) << Case.X << ", " << Case.Y;
  }
  // At the point under the pointer the model stays.
  Model->Position = {2.5f, -2, 3};
  Controller->Execute();
  EXPECT_EQ(Model->Velocity, (TVector3{0, 0, 7}));

  Controller->ScaleY = 0;  // pulls y back to 0
  Controller->Execute();
  EXPECT_EQ(Model->Velocity, (TVector3{0, 20, 7}));

  Controller->Model = nullptr;
  Controller->Execute();
  EXPECT_EQ(Model->Velocity, (TVector3{0, 20, 7}));
}

} // namespace
} // namespace quor
