// Drawing live models: each under its own transform, with the matrix restored between models.
#include "render/render_model.h"
#include "render/render_sprite.h"
#include "tests/render/render_fixture.h"
#include "world/model.h"

namespace quor::test {
namespace {

constexpr int PixelsPerUnit = 72;

// Draws its model as the render pass does.
class TDrawModel : public TCommand {
public:
  void Execute() override { RenderModel(*Model); }
  TModel* Model = nullptr;
};
QUOR_REGISTER_TEST_CLASS(TDrawModel, 230);

class ModelRendering : public RenderTest {
protected:
  TModel& SpriteModel(const TVector3& Position) {
    auto* Model = CreateComponent<TModel>(&Scene);
    Model->Position = Position;
    AddTo<TRenderSprite>(Model->OnRender);
    Add<TDrawModel>().Model = Model;
    return *Model;
  }
};

TEST_F(ModelRendering, EachModelIsDrawnUnderItsOwnTransform) {
  TModel& Turned = SpriteModel({-2, 0, 0});
  Turned.Rotation = {0, 0, 0.125f};  // an eighth of a turn: the square stands on a corner
  Turned.Scale = {2, 2, 1};
  SpriteModel({2, 1, 0});
  RenderFrame();
  EXPECT_FALSE(FrameFromCentre(0, 0).IsLit());
  EXPECT_TRUE(FrameFromCentre(-2 * PixelsPerUnit + 95, 0).IsLit());   // the corner, 1.41 units out
  EXPECT_FALSE(FrameFromCentre(-2 * PixelsPerUnit + 60, 60).IsLit());  // beside the corner
  EXPECT_TRUE(FrameFromCentre(2 * PixelsPerUnit + 30, PixelsPerUnit).IsLit());  // untouched by the first model
  EXPECT_FALSE(FrameFromCentre(2 * PixelsPerUnit + 42, PixelsPerUnit).IsLit());
}

} // namespace
} // namespace quor::test
