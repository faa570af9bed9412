// Text on the screen: glyph cells, the default font's glyphs, numbers, the per-character
// expression, colour, and the frame in which the glyphs are first built.
#include "bitmap/bitmap_rect.h"
#include "expr/code_builder.h"
#include "expr/define_variable.h"
#include "render/render_set_color.h"
#include "render/render_sprite.h"
#include "render/render_text.h"
#include "render/render_transform_group.h"
#include "tests/render/render_fixture.h"

#include <GL/gl.h>

#include <functional>
#include <limits>
#include <set>

namespace quor::test {
namespace {

// Half-open pixel rectangle; empty when nothing matched.
struct TPixelBox {
  int Left = std::numeric_limits<int>::max(), Bottom = std::numeric_limits<int>::max();
  int Right = std::numeric_limits<int>::min(), Top = std::numeric_limits<int>::min();
  bool operator==(const TPixelBox&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TPixelBox& Box) {
  return Out << '[' << Box.Left << ", " << Box.Right << ") x [" << Box.Bottom << ", " << Box.Top << ')';
}

bool IsDark(const TScreenPixel& Pixel) { return !Pixel.IsLit(); }

class RenderText : public RenderTest {
protected:
  // An unlit white backdrop over the whole window, so that a glyph cell's transparent black
  // shows as a dark rectangle; the material stays current for the text.
  void AddWhiteBackdrop() {
    TMaterial& Flat = Material();
    Flat.Lighting = 0;
    UseMaterial(&Flat);
    auto& Backdrop = Add<TRenderTransformGroup>();
    Backdrop.Scale = {20, 20, 1};
    AddTo<TRenderSprite>(Backdrop.Children);
  }
  TRenderText& AddText(const char* Text) {
    TRenderText& Command = Add<TRenderText>();
    Command.Text = Text;
    return Command;
  }
  TPixelBox BoxOf(const std::function<bool(const TScreenPixel&)>& Matches, int Left = 0, int Right = ScreenWidth) const {
    TPixelBox Box;
    for (int Y = 0; Y < ScreenHeight; ++Y)
      for (int X = Left; X < Right; ++X)
        if (Matches(FramePixel(X, Y))) {
          Box = {std::min(Box.Left, X), std::min(Box.Bottom, Y), std::max(Box.Right, X + 1), std::max(Box.Top, Y + 1)};
        }
    return Box;
  }
  // The columns holding at least one pixel that Matches.
  std::set<int> ColumnsOf(const std::function<bool(const TScreenPixel&)>& Matches) const {
    std::set<int> Columns;
    for (int X = 0; X < ScreenWidth; ++X)
      for (int Y = 0; Y < ScreenHeight; ++Y)
        if (Matches(FramePixel(X, Y))) {
          Columns.insert(X);
          break;
        }
    return Columns;
  }
  static std::set<int> Span(int From, int To) {
    std::set<int> Columns;
    for (int X = From; X < To; ++X) Columns.insert(X);
    return Columns;
  }
  int CountLit(int Left, int Bottom, int Right, int Top) const {
    int Count = 0;
    for (int Y = Bottom; Y < Top; ++Y)
      for (int X = Left; X < Right; ++X) Count += FramePixel(X, Y).IsLit();
    return Count;
  }
  std::vector<TScreenPixel> PictureOf(const std::function<void()>& Build) {
    ClearRenderList();
    Build();
    RenderFrame();
    return FramePicture();
  }
};

TEST_F(RenderText, TwoLettersAreCentredInCellsOfFortyByThirtyPixels) {
  AddWhiteBackdrop();
  AddText("AB");
  RenderFrame();
  EXPECT_EQ(BoxOf(IsDark), (TPixelBox{360, 285, 440, 315}));
  // Each cell holds its letter in white.
  EXPECT_GT(CountLit(362, 286, 398, 314), 50);
  EXPECT_GT(CountLit(402, 286, 438, 314), 50);
  EXPECT_NE(BoxOf(&TScreenPixel::IsLit, 360, 400), BoxOf(&TScreenPixel::IsLit, 400, 440));
}

TEST_F(RenderText, SpacesAndCodesWithoutAGlyphAdvanceAndCode127IsABlankSquare) {
  const struct {
    const char* Text;
    std::set<int> DarkColumns;
  } Cases[] = {
      {"A B", [] {
         std::set<int> Both = Span(340, 380);
         Both.merge(Span(420, 460));
         return Both;
       }()},
      {"\x1f" "A\xc8", Span(380, 420)},
      {"\x7f", Span(380, 420)},
  };
  for (const auto& Case : Cases) {
    ClearRenderList();
    AddWhiteBackdrop();
    AddText(Case.Text);
    RenderFrame();
    EXPECT_EQ(ColumnsOf(IsDark), Case.DarkColumns) << testing::PrintToString(Case.Text);
  }
  // The blank square has nothing lit inside it.
  EXPECT_EQ(CountLit(380, 285, 420, 315), 0);
}

TEST_F(RenderText, ANumberShowsItsIntegerPartAndWinsOverTheText) {
  auto& Number = *CreateComponent<TDefineVariable>(&Scene);
  const struct {
    float Value;
    const char* Shown;
  } Cases[] = {{42.9f, "42"}, {0.3f, "0"}, {-7.8f, "-7"}};
  for (const auto& Case : Cases) {
    Number.Value = Case.Value;
    const std::vector<TScreenPixel> FromNumber = PictureOf([&] {
      TRenderText& Text = AddText("999");
      Text.TextFloatRef = PropertyRefByName(Number, "Value");
    });
    const std::vector<TScreenPixel> Written = PictureOf([&] { AddText(Case.Shown); });
    EXPECT_EQ(FromNumber, Written) << Case.Value;
  }
}

TEST_F(RenderText, PerCharacterExpressionMovesCharactersAndItsScaleSticks) {
  AddWhiteBackdrop();
  TRenderText& Wave = AddText("II");
  CompileInto(Wave.RenderCharExpression, "this.CharY = this.CharI * 0.5;", Wave);
  RenderFrame();
  // Half a cell (15 pixels) higher for the second character.
  EXPECT_EQ(BoxOf(IsDark, 360, 400), (TPixelBox{360, 285, 400, 315}));
  EXPECT_EQ(BoxOf(IsDark, 400, 440), (TPixelBox{400, 300, 440, 330}));

  ClearRenderList();
  AddWhiteBackdrop();
  TRenderText& Grown = AddText("II");
  CompileInto(Grown.RenderCharExpression, "if (this.CharI == 0) this.CharScale = 2;", Grown);
  RenderFrame();
  // Both characters are doubled about their own centres, at -0.5 and 0.5 cells.
  EXPECT_EQ(BoxOf(IsDark), (TPixelBox{340, 270, 460, 330}));
  EXPECT_EQ(Grown.CharScale, 2.0f);
  EXPECT_EQ(Grown.CharI, 2.0f);
  EXPECT_EQ(Grown.CharX, 1.0f);
}

// Projects hide a text by its Scale: its per-character code still runs every frame.
TEST_F(RenderText, AHiddenTextRunsItsCharacterCodeAndCoversNothing) {
  AddWhiteBackdrop();
  RenderFrame();
  const std::vector<TScreenPixel> Backdrop = FramePicture();
  TRenderText& Hidden = AddText("ABC");
  Hidden.Scale = 0;
  CompileInto(Hidden.RenderCharExpression, "this.CharScale = 1000; this.CharRotate = 1;", Hidden);
  RenderFrame();
  EXPECT_TRUE(FramePicture() == Backdrop);
  EXPECT_EQ(Hidden.CharI, 3.0f);
  EXPECT_EQ(Hidden.CharScale, 1000.0f);
}

TEST_F(RenderText, CharRotateTurnsCounterClockwiseInRadians) {
  // An L turned a quarter turn counter-clockwise lies on its back with its foot up on the right.
  TRenderText& Turned = AddText("L");
  CompileInto(Turned.RenderCharExpression, "this.CharRotate = 1.5708;", Turned);
  RenderFrame();
  const int Left = CountLit(380, 285, 400, 315), Right = CountLit(400, 285, 420, 315);
  const int Bottom = CountLit(380, 285, 420, 300), Top = CountLit(380, 300, 420, 315);
  EXPECT_GT(Right, Left);
  EXPECT_GT(Bottom, Top);

  ClearRenderList();
  AddText("L");
  RenderFrame();
  EXPECT_GT(CountLit(380, 285, 400, 315), CountLit(400, 285, 420, 315)) << "upright, the stem is on the left";
}

TEST_F(RenderText, TakesTheCurrentColour) {
  Add<TRenderSetColor>().Color = {1, 0, 0, 1};
  AddText("W");
  RenderFrame();
  const TPixelBox Lit = BoxOf(&TScreenPixel::IsLit);
  ASSERT_NE(Lit, TPixelBox{});
  for (int Y = Lit.Bottom; Y < Lit.Top; ++Y)
    for (int X = Lit.Left; X < Lit.Right; ++X) {
      const TScreenPixel Pixel = FramePixel(X, Y);
      if (Pixel.IsLit()) {
        // Lit, the specular highlight adds a little of every channel.
        ASSERT_TRUE(Pixel.G < 40 && Pixel.B < 40) << X << ", " << Y << ' ' << Pixel;
      }
    }
  EXPECT_GT(FramePixel((Lit.Left + Lit.Right) / 2, Lit.Top - 2).R, 200);
}

TEST_F(RenderText, ATexturedMaterialStaysCurrentButDrawsUntexturedUntilAppliedAfresh) {
  auto& Bitmap = *CreateComponent<TQuorBitmap>(&Scene);
  auto& Green = *CreateComponent<TBitmapRect>(&Bitmap.Producers);
  Green.Rect = {-1, -1, 1, 1};
  Green.Color = {0, 1, 0, 1};
  Bitmap.Update();  // produced before the frame, as the start-up update of the tree does
  TMaterial& Textured = Material();
  Textured.Texture = &Bitmap;
  Textured.TexCoords = 1;
  Textured.Lighting = 0;
  const auto SpriteAt = [this](float X, float Y) {
    auto& Group = Add<TRenderTransformGroup>();
    Group.Translate = {X, Y, 0};
    AddTo<TRenderSprite>(Group.Children);
  };
  UseMaterial(&Textured);
  SpriteAt(-3, 0);
  AddText("A").Y = 0.8f;
  UseMaterial(&Textured);
  SpriteAt(3, 0);
  UseMaterial(nullptr);
  UseMaterial(&Textured);
  SpriteAt(0, -2);
  RenderFrame();
  const int PixelsPerUnit = 72;
  EXPECT_EQ(FrameFromCentre(-3 * PixelsPerUnit, 0), (TScreenPixel{0, 255, 0, 255}));
  EXPECT_EQ(FrameFromCentre(3 * PixelsPerUnit, 0), (TScreenPixel{255, 255, 255, 255}));
  EXPECT_EQ(FrameFromCentre(0, -2 * PixelsPerUnit), (TScreenPixel{0, 255, 0, 255}));
}

TEST_F(RenderText, TheFrameThatBuildsTheGlyphsLooksLikeTheNext) {
  Add<TRenderText>().Text = "Hi";
  Add<TRenderSprite>();
  ASSERT_FALSE(App().DefaultFont->IsBuilt());
  RenderFrame();
  ASSERT_TRUE(App().DefaultFont->IsBuilt());
  const std::vector<TScreenPixel> First = FramePicture();
  RenderFrame();
  EXPECT_TRUE(First == FramePicture());
  // The sprite after the text is where the scene's camera puts it.
  EXPECT_TRUE(FrameFromCentre(30, 30).IsLit());
  EXPECT_FALSE(FrameFromCentre(42, 0).IsLit());
}

// The glyph bitmap's pixels as 8-bit RGBA, bottom row first.
std::vector<TScreenPixel> GlyphPixels(TQuorBitmap& Glyph) {
  std::vector<TScreenPixel> Pixels(64 * 64);
  Glyph.UseTexture();
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, Pixels.data());
  Glyph.EndUseTexture();
  return Pixels;
}

TEST_F(RenderText, TheFontHasNinetyFiveGlyphsOfWhiteOnTransparent) {
  TFont& Font = *App().DefaultFont;
  ASSERT_NE(Font.GetGlyph(0), nullptr);
  EXPECT_EQ(Font.Glyphs.GetCount(), 95);
  EXPECT_EQ(Font.GetGlyph(-1), nullptr);
  EXPECT_EQ(Font.GetGlyph(95), nullptr);

  const TScreenPixel White{255, 255, 255, 255}, Clear{0, 0, 0, 0};
  for (const TScreenPixel& Pixel : GlyphPixels(*Font.GetGlyph(127 - 33))) ASSERT_EQ(Pixel, Clear);

  const std::vector<TScreenPixel> A = GlyphPixels(*Font.GetGlyph('A' - 33));
  int Lowest = 64, Left = 64, Right = 0;
  for (int Y = 0; Y < 64; ++Y)
    for (int X = 0; X < 64; ++X) {
      const TScreenPixel& Pixel = A[static_cast<std::size_t>(Y * 64 + X)];
      ASSERT_TRUE(Pixel == White || Pixel == Clear) << X << ", " << Y << ' ' << Pixel;
      if (Pixel == White) {
        Lowest = std::min(Lowest, Y);
        Left = std::min(Left, X);
        Right = std::max(Right, X + 1);
      }
    }
  // Standing on the baseline 9.6 pixels up, centred across the bitmap.
  EXPECT_NEAR(Lowest, 10, 1);
  EXPECT_NEAR((Left + Right) / 2.0, 32, 2);
}

} // namespace
} // namespace quor::test
