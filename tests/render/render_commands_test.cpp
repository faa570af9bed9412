// What the render commands put on the screen: meshes, sprites, rotations in turns, transforms, culling.
#include "core/clock.h"
#include "geometry/mesh_sphere.h"
#include "render/render_mesh.h"
#include "render/render_sprite.h"
#include "render/render_transform.h"
#include "render/render_transform_group.h"
#include "tests/render/render_fixture.h"

namespace quor::test {
namespace {

// A unit at the origin plane spans about 72 pixels: the camera is 10 units away with a 45 degree view.
constexpr int PixelsPerUnit = 72;

// Builds a small command list for each test, renders one frame and probes single pixels at offsets
// from the window's centre, with x to the right and y up. Commands stay in the list between
// frames, so a test can change a property through the reference it holds and render again, or
// clear the list and start over.
class RenderCommands : public RenderTest {};

TEST_F(RenderCommands, LitBoxCoversTheCentreWithDifferentlyShadedFaces) {
  // Rotations count in turns, so 0.1 is 36 degrees; tilting about both axes brings three faces
  // into view.
  Add<TRenderTransform>().Rotate = {0.1f, 0.1f, 0};
  DrawMesh(Box());
  RenderFrame();
  EXPECT_TRUE(FrameFromCentre(0, 0).IsLit());
  EXPECT_FALSE(FrameFromCentre(200, 0).IsLit());
  // One probe for each visible face. Three different shades show that the light reaches each face
  // by its own direction.
  const TScreenPixel Top = FrameFromCentre(0, 85), Left = FrameFromCentre(-70, -20), Right = FrameFromCentre(70, -20);
  for (const TScreenPixel& Face : {Top, Left, Right}) EXPECT_TRUE(Face.IsLit()) << Face;
  EXPECT_NE(Top, Left);
  EXPECT_NE(Left, Right);
  EXPECT_NE(Top, Right);
}

// The last two rows fix the order. For {0.25, 0, 0.25} the turn about Z stands the bar upright,
// then the turn about X points it at the camera, so both probes are dark. With X first, the bar
// would end upright instead.
TEST_F(RenderCommands, RotationsAreInTurnsAppliedAboutZThenYThenX) {
  const struct {
    TVector3 Rotation;
    bool Horizontal, Vertical;
  } Cases[] = {
      {{0, 0, 0}, true, false},     {{0, 0, 0.25f}, false, true},    {{0, 0, 0.5f}, true, false},
      {{0.25f, 0, 0}, true, false}, {{0, 0.25f, 0}, false, false},   // end-on to the camera
      {{0.25f, 0, 0.25f}, false, false}, {{0, 0.25f, 0.25f}, false, true},
  };
  TMesh& Bar = Box({3, 0.3f, 0.3f});
  TRenderTransform& Turn = Add<TRenderTransform>();
  DrawMesh(Bar);
  for (const auto& Case : Cases) {
    Turn.Rotate = Case.Rotation;
    RenderFrame();
    const auto Where = testing::Message() << "rotation " << Case.Rotation.X << ", " << Case.Rotation.Y << ", "
                                          << Case.Rotation.Z;
    // The probes lie 144 pixels out, far enough that a bar seen end-on does not reach them.
    EXPECT_EQ(FrameFromCentre(2 * PixelsPerUnit, 0).IsLit(), Case.Horizontal) << Where;
    EXPECT_EQ(FrameFromCentre(0, 2 * PixelsPerUnit).IsLit(), Case.Vertical) << Where;
  }
}

TEST_F(RenderCommands, SpriteIsAUnitSquareFacingTheCameraAndItsBackIsCulled) {
  TRenderTransform& Turn = Add<TRenderTransform>();
  Add<TRenderSprite>();
  RenderFrame();
  // Half a unit is 36 pixels, so 30 lies inside the square and 42 outside.
  for (const auto& [DX, DY] : {std::pair{30, 30}, {-30, -30}, {30, -30}, {-30, 30}})
    EXPECT_TRUE(FrameFromCentre(DX, DY).IsLit()) << DX << ", " << DY;
  for (const auto& [DX, DY] : {std::pair{42, 0}, {-42, 0}, {0, 42}, {0, -42}})
    EXPECT_FALSE(FrameFromCentre(DX, DY).IsLit()) << DX << ", " << DY;

  // Half a turn about Y shows the back of the sprite, which is culled.
  Turn.Rotate = {0, 0.5f, 0};
  RenderFrame();
  EXPECT_FALSE(FrameFromCentre(0, 0).IsLit());
}

// In the plain list the second translation adds to the first, so the sprites stand at 2 and 4
// units and none at the centre. In the group the same steps start from its own offset, giving (2,
// 2) and (4, 2), and the sprite after the group is back at the centre.
TEST_F(RenderCommands, TransformLastsForTheRestOfItsListButAGroupRestoresTheMatrix) {
  const auto AddSteppedSprites = [this](TQuorComponentList& List) {
    for (int Step = 0; Step < 2; ++Step) {
      AddTo<TRenderTransform>(List).Translate = {2, 0, 0};
      AddTo<TRenderSprite>(List);
    }
  };
  AddSteppedSprites(RenderList);
  RenderFrame();
  EXPECT_FALSE(FrameFromCentre(0, 0).IsLit());
  EXPECT_TRUE(FrameFromCentre(2 * PixelsPerUnit, 0).IsLit());
  EXPECT_TRUE(FrameFromCentre(4 * PixelsPerUnit, 0).IsLit());

  ClearRenderList();
  TRenderTransformGroup& Group = Add<TRenderTransformGroup>();
  Group.Translate = {0, 2, 0};
  AddSteppedSprites(Group.Children);
  Add<TRenderSprite>();
  RenderFrame();
  EXPECT_TRUE(FrameFromCentre(0, 0).IsLit());
  // A sprite here would mean that the group's own translation had not reached its children.
  EXPECT_FALSE(FrameFromCentre(2 * PixelsPerUnit, 0).IsLit());
  EXPECT_TRUE(FrameFromCentre(2 * PixelsPerUnit, 2 * PixelsPerUnit).IsLit());
  EXPECT_TRUE(FrameFromCentre(4 * PixelsPerUnit, 2 * PixelsPerUnit).IsLit());
}

// A render effect stand-in that counts the per-frame updates it gets.
class TUpdateCounter : public TQuorComponent {
public:
  void Update() override { ++Updates; }
  int Updates = 0;
};

// Hands the new counter to the list and returns a reference for reading the count later; nothing
// here deletes it.
TUpdateCounter& AddCounter(TQuorComponentList& List) {
  auto* Counter = new TUpdateCounter;
  List.AddComponent(Counter);
  return *Counter;
}

// The second counter sits two groups deep, so each group has to pass the update on. A count of
// exactly 1 rules out both a missed and a repeated update.
TEST_F(RenderCommands, GroupsPassTheModelsFrameUpdateOnToTheirChildren) {
  TRenderTransformGroup& Outer = Add<TRenderTransformGroup>();
  const TUpdateCounter& InOuter = AddCounter(Outer.Children);
  const TUpdateCounter& InInner = AddCounter(AddTo<TRenderTransformGroup>(Outer.Children).Children);
  TClock Clock;
  TClock* const Running = GetClock();
  SetClock(&Clock);
  Viewer.Active = true;
  Viewer.Update();
  // The local clock ends with this test, so the running one must be back in place before then.
  SetClock(Running);
  EXPECT_EQ(InOuter.Updates, 1);
  EXPECT_EQ(InInner.Updates, 1);
}

TEST_F(RenderCommands, SphereIsAClosedDiscFromEverySideIncludingItsPoles) {
  TMesh& Sphere = *CreateComponent<TMesh>(&Scene);
  CreateComponent<TMeshSphere>(&Sphere.Producers);
  TRenderTransform& Turn = Add<TRenderTransform>();
  DrawMesh(Sphere);
  // The poles lie on the z axis: the north pole faces the camera, then the rings, then the south pole.
  for (const TVector3& Rotation : {TVector3{0, 0, 0}, TVector3{0.25f, 0, 0}, TVector3{0.5f, 0, 0}}) {
    Turn.Rotate = Rotation;
    RenderFrame();
    const auto Where = testing::Message() << "rotation about x " << Rotation.X;
    // The unit sphere's edge is about 72 pixels out. The probe at (-42, -42) is 59 pixels from the
    // centre and inside; (-65, -65) is 92 and outside.
    for (const auto& [DX, DY] : {std::pair{0, 0}, {0, 60}, {60, 0}, {-42, -42}, {5, 5}})
      EXPECT_TRUE(FrameFromCentre(DX, DY).IsLit()) << Where << " at " << DX << ", " << DY;
    for (const auto& [DX, DY] : {std::pair{0, 90}, {90, 0}, {-65, -65}})
      EXPECT_FALSE(FrameFromCentre(DX, DY).IsLit()) << Where << " at " << DX << ", " << DY;
  }
}

TEST_F(RenderCommands, MeshCommandWithoutAMeshDrawsNothing) {
  Add<TRenderMesh>();
  RenderFrame();
  EXPECT_FALSE(FrameFromCentre(0, 0).IsLit());
}

} // namespace
} // namespace quor::test
