// What materials do to the picture: wireframe, blending, depth, culling, colour, and the reset
// that starts every frame from the baseline.
#include "render/render_net.h"
#include "render/render_set_color.h"
#include "render/render_sprite.h"
#include "render/render_transform_group.h"
#include "render/use_material.h"
#include "tests/render/render_fixture.h"

#include <GL/gl.h>

#include <cstdlib>

namespace quor::test {
namespace {

class Materials : public RenderTest {
protected:
  // An unlit material that draws Colour as it is.
  TMaterial& Flat(const TColor4& Colour) {
    TMaterial& Made = Material();
    Made.Lighting = 0;
    Made.Color = Colour;
    return Made;
  }
  // A sprite drawn with Use at depth Z, scaled by Size, in a group of its own.
  void Sprite(TMaterial* Use, float Z = 0, float Size = 1) {
    TRenderTransformGroup& Group = Add<TRenderTransformGroup>();
    Group.Translate = {0, 0, Z};
    Group.Scale = {Size, Size, Size};
    if (Use) AddTo<TUseMaterial>(Group.Children).Material = Use;
    AddTo<TRenderSprite>(Group.Children);
  }
  static void ExpectColour(const TScreenPixel& Pixel, int R, int G, int B, const testing::Message& Where) {
    EXPECT_LE(std::abs(Pixel.R - R), 2) << Pixel << Where;
    EXPECT_LE(std::abs(Pixel.G - G), 2) << Pixel << Where;
    EXPECT_LE(std::abs(Pixel.B - B), 2) << Pixel << Where;
  }
};

TEST_F(Materials, WireframeDrawsTheTriangleEdgesAndTheNextMaterialFillsAgain) {
  TMaterial& Wireframe = Material();
  Wireframe.Shading = ShadingWireframe;
  TMaterial& Smooth = Material();
  TMesh& Cube = Box();
  // Seen head on, only the front face shows: a square split by its diagonal from lower left to upper right.
  UseMaterial(&Wireframe);
  DrawMesh(Cube);
  RenderFrame();
  EXPECT_TRUE(FrameFromCentre(0, 0).IsLit());      // on the diagonal
  EXPECT_TRUE(FrameFromCentre(80, 0).IsLit());     // on the right edge
  EXPECT_FALSE(FrameFromCentre(-40, 40).IsLit());  // inside the upper triangle

  ClearRenderList();
  UseMaterial(&Wireframe);
  UseMaterial(&Smooth);
  DrawMesh(Cube);
  RenderFrame();
  EXPECT_TRUE(FrameFromCentre(-40, 40).IsLit());

  // The switch itself, not only the end of the frame, restores the line width.
  ApplyMaterial(&Wireframe);
  ApplyMaterial(&Smooth);
  GLfloat LineWidth = 0;
  glGetFloatv(GL_LINE_WIDTH, &LineWidth);
  EXPECT_EQ(LineWidth, 1.0f);
}

TEST_F(Materials, BlendModesCombineWithWhatIsAlreadyDrawn) {
  // Over opaque red with alpha 0.75, a blue quad of alpha 0.5.
  const struct {
    std::uint8_t Blend;
    int R, G, B;
  } Cases[] = {
      {0, 0, 0, 255},    // off: the quad replaces the red
      {1, 128, 0, 128},  // alpha transparency
      {2, 255, 0, 128},  // additive, weighted by alpha
      {3, 255, 0, 255},  // by the source colour
      {4, 255, 0, 64},   // saturating: min(0.5, 1 - 0.75)
      {9, 255, 0, 128},  // on with the function set last (the additive primer's)
  };
  TMaterial& Additive = Flat({0, 0, 0, 1});
  Additive.Blend = 2;
  TMaterial& Blended = Flat({0, 0, 1, 0.5f});
  Sprite(&Flat({1, 0, 0, 0.75f}), 0, 20);
  UseMaterial(&Additive);
  Sprite(&Blended);
  for (const auto& Case : Cases) {
    Blended.Blend = Case.Blend;
    RenderFrame();
    ExpectColour(FrameFromCentre(0, 0), Case.R, Case.G, Case.B, testing::Message() << " blend " << int{Case.Blend});
  }
  // By the source colour, where source and background share a channel: 0.5 x 0.5 + (1 - 0.5) x 1.
  Blended.Color = {0.5f, 0, 1, 0.5f};
  Blended.Blend = 3;
  RenderFrame();
  ExpectColour(FrameFromCentre(0, 0), 191, 0, 255, testing::Message() << " blend 3, half red");
}

TEST_F(Materials, WithoutTheDepthBufferAQuadNeitherHidesNorIsHidden) {
  const TColor4 Red{1, 0, 0, 1}, Blue{0, 0, 1, 1};
  const struct {
    TQuorBool DepthBuffer;
    bool TestedFirst;  // the blue quad, drawn before or after the red one
    bool BlueShows;
  } Cases[] = {{255, false, false}, {0, false, true}, {255, true, true}, {0, true, false}};
  for (const auto& Case : Cases) {
    ClearRenderList();
    TMaterial& Tested = Flat(Blue);
    Tested.DepthBuffer = Case.DepthBuffer;
    // The first quad drawn is in front, the second behind it.
    if (Case.TestedFirst) {
      Sprite(&Tested, 1);
      Sprite(&Flat(Red), -1);
    } else {
      Sprite(&Flat(Red), 1);
      Sprite(&Tested, -1);
    }
    RenderFrame();
    const TScreenPixel Centre = FrameFromCentre(0, 0);
    EXPECT_EQ(Centre.B > 128, Case.BlueShows) << Centre << " depth " << int{Case.DepthBuffer} << " first "
                                              << Case.TestedFirst;
  }
}

TEST_F(Materials, DrawBackFaceShowsAQuadTurnedAway) {
  TMaterial& BothSides = Flat({0, 1, 0, 1});
  BothSides.DrawBackFace = 255;
  TRenderTransformGroup& Turned = Add<TRenderTransformGroup>();
  Turned.Rotate = {0, 0.5f, 0};
  AddTo<TUseMaterial>(Turned.Children).Material = &BothSides;
  AddTo<TRenderSprite>(Turned.Children);
  RenderFrame();
  EXPECT_TRUE(FrameFromCentre(0, 0).IsLit());
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
}

TEST_F(Materials, ColourComesFromTheMaterialUnlessAllZeroAndSetColourIsAlwaysOpaque) {
  const struct {
    TColor4 Colour;
    int Grey;
  } Cases[] = {{{0, 0, 0, 0}, 255}, {{0, 0, 0, 1}, 0}, {{0.5f, 0.5f, 0.5f, 1}, 128}};
  TMaterial& Tested = Flat({});
  Sprite(&Tested);
  for (const auto& Case : Cases) {
    Tested.Color = Case.Colour;
    RenderFrame();
    ExpectColour(FrameFromCentre(0, 0), Case.Grey, Case.Grey, Case.Grey,
                 testing::Message() << " colour alpha " << Case.Colour.A);
  }

  // Over blue, a transparent green material whose colour is replaced by half-transparent red.
  ClearRenderList();
  TMaterial& Green = Flat({0, 1, 0, 0.5f});
  Green.Blend = 1;
  Sprite(&Flat({0, 0, 1, 1}), 0, 20);
  UseMaterial(&Green);
  Add<TRenderSetColor>().Color = {1, 0, 0, 0.5f};
  Add<TRenderSprite>();
  RenderFrame();
  ExpectColour(FrameFromCentre(0, 0), 255, 0, 0, testing::Message() << " set colour");

  // Applying the current material again brings its own colour back: half-transparent green over the red.
  UseMaterial(&Green);
  Add<TRenderSprite>();
  RenderFrame();
  ExpectColour(FrameFromCentre(0, 0), 128, 128, 0, testing::Message() << " re-applied");
}

// A flat net faces the light, which shines along the view: its grey g is lit to the baseline
// ambient 0.4 g, plus g from the light, plus the highlight 0.1.
TEST_F(Materials, ALitFaceAddsTheBaselineAmbientTheLightAndTheHighlight) {
  const struct {
    float Grey;
    int Seen;
  } Cases[] = {{0.5f, 204}, {0.25f, 115}, {0, 26}};  // 255 x (1.4 g + 0.1)
  TMaterial& Lit = Material();
  UseMaterial(&Lit);
  Add<TRenderNet>();
  for (const auto& Case : Cases) {
    Lit.Color = {Case.Grey, Case.Grey, Case.Grey, 1};
    RenderFrame();
    ExpectColour(FrameFromCentre(0, 0), Case.Seen, Case.Seen, Case.Seen, testing::Message() << " grey " << Case.Grey);
  }
}

TEST_F(Materials, EveryFrameStartsFromTheBaseline) {
  TMesh& Cube = Box();
  DrawMesh(Cube);
  RenderFrame();
  const std::vector<TScreenPixel> Baseline = FramePicture();

  TMaterial& Messy = Flat({1, 0, 0, 0.5f});
  Messy.Shading = ShadingWireframe;
  Messy.Blend = 1;
  Messy.DepthBuffer = 0;
  Messy.DrawBackFace = 255;
  ClearRenderList();
  UseMaterial(&Messy);
  DrawMesh(Cube);
  Add<TRenderSetColor>().Color = {0, 1, 0, 1};
  RenderFrame();
  EXPECT_EQ(CurrentMaterial(), nullptr);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));

  ClearRenderList();
  DrawMesh(Cube);
  RenderFrame();
  EXPECT_TRUE(FramePicture() == Baseline);
}

} // namespace
} // namespace quor::test
