// The window's OpenGL context, the perspective projection and the bitmap-font display lists.
#include "render/back_buffer.h"
#include "render/font_display_lists.h"
#include "render/perspective.h"
#include "tests/support/gl_test_context.h"

#include <GL/gl.h>
#include <SDL.h>

#include <array>
#include <cmath>

namespace quor {
namespace {

class WindowContext : public test::GLContextTest {
protected:
  // Black background, one pixel per unit with the origin at the bottom-left, white raster colour,
  // unlit and untested whatever state the test program's earlier tests left in the shared context
  // (a game leaves lighting, colour material, depth testing and culling on).
  static void PrepareTextDrawing() {
    for (const GLenum Capability : {GL_LIGHTING, GL_DEPTH_TEST, GL_CULL_FACE, GL_TEXTURE_2D, GL_BLEND}) glDisable(Capability);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 1, 1);
  }

  struct TInkBox {
    int Left = 800, Right = -1, Top = 600, Bottom = -1;  // picture rows, from the top
    int Pixels = 0;
    int RowWidth(const TRgbImage& Image, int Row) const {
      int Width = 0;
      for (int X = Left; X <= Right; ++X) Width += Image.PixelAt(X, Row)[0] > 127;
      return Width;
    }
  };
  static TInkBox FindInk(const TRgbImage& Image) {
    TInkBox Box;
    for (int Y = 0; Y < Image.Height; ++Y)
      for (int X = 0; X < Image.Width; ++X)
        if (Image.PixelAt(X, Y)[0] > 127) {
          Box = {std::min(Box.Left, X), std::max(Box.Right, X), std::min(Box.Top, Y), std::max(Box.Bottom, Y), Box.Pixels + 1};
        }
    return Box;
  }
};

TEST_F(WindowContext, IsACompatibilityContextWithTheFixedPixelFormat) {
  SDL_Window* const Window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(Window, nullptr);
  int Width = 0, Height = 0;
  SDL_GL_GetDrawableSize(Window, &Width, &Height);
  EXPECT_EQ(Width, 800);
  EXPECT_EQ(Height, 600);
  EXPECT_STREQ(SDL_GetWindowTitle(Window), "quor test");
  const std::array<std::pair<GLenum, GLint>, 5> Bits{
      {{GL_RED_BITS, 8}, {GL_GREEN_BITS, 8}, {GL_BLUE_BITS, 8}, {GL_ALPHA_BITS, 8}, {GL_DEPTH_BITS, 16}}};
  for (const auto& [Query, Minimum] : Bits) {
    GLint Actual = 0;
    glGetIntegerv(Query, &Actual);
    EXPECT_GE(Actual, Minimum) << Query;
  }
  // Fixed-function drawing works: a white quad in immediate mode covers the centre.
  PrepareTextDrawing();
  glBegin(GL_QUADS);
  glVertex2f(300, 200), glVertex2f(500, 200), glVertex2f(500, 400), glVertex2f(300, 400);
  glEnd();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const TRgbImage Image = ReadBackBuffer(800, 600);
  EXPECT_EQ(Image.PixelAt(400, 300)[1], 255);
  EXPECT_EQ(Image.PixelAt(100, 100)[1], 0);
}

TEST_F(WindowContext, PerspectiveIsTheSymmetricFrustumOfTheFieldOfView) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  SetPerspective(45, 800.0 / 600.0, 0.1, 100);
  std::array<GLdouble, 16> M{};
  glGetDoublev(GL_PROJECTION_MATRIX, M.data());
  const double YScale = 1.0 / std::tan(static_cast<double>(static_cast<float>(45 * M_PI / 360)));
  const double Expected[16] = {YScale / (800.0 / 600.0), 0, 0, 0, 0, YScale, 0, 0,
                               0, 0, -100.1 / 99.9, -1, 0, 0, -2 * 100 * 0.1 / 99.9, 0};
  for (int I = 0; I < 16; ++I) EXPECT_NEAR(M[I], Expected[I], 1e-6 * std::max(1.0, std::abs(Expected[I]))) << I;
}

TEST_F(WindowContext, FontListsCoverFirstToBeforeEnd) {
  const struct {
    int Size, First, End;
  } Cases[] = {{64, 33, 127}, {12, 65, 70}};
  for (const auto& Case : Cases) {
    const GLuint Base = CreateFontDisplayLists(Case.Size, Case.First, Case.End);
    ASSERT_NE(Base, 0u);
    const int Count = Case.End - Case.First;
    for (int I = 0; I < Count; ++I) EXPECT_TRUE(glIsList(Base + static_cast<GLuint>(I))) << Case.First + I;
    EXPECT_FALSE(glIsList(Base + static_cast<GLuint>(Count))) << "no list for code End";
    glDeleteLists(Base, Count);
  }
}

TEST_F(WindowContext, GlyphsAreDrawnUprightAtTheCharacterHeightAndAdvance) {
  const GLuint Base = CreateFontDisplayLists(64, 33, 127);
  const auto Draw = [&](char Character, int X, int Baseline) {
    glRasterPos2i(X, Baseline);
    glCallList(Base + static_cast<GLuint>(Character - 33));
  };
  PrepareTextDrawing();
  Draw('L', 100, 200);
  const TRgbImage Image = ReadBackBuffer(800, 600);
  const TInkBox L = FindInk(Image);
  ASSERT_GT(L.Pixels, 0);
  // A 68-pixel em: capitals stand about 50 pixels tall on the baseline (picture row 399).
  EXPECT_NEAR(L.Bottom, 399, 1);
  EXPECT_NEAR(L.Bottom - L.Top + 1, 50, 3);
  EXPECT_NEAR(L.Left, 100 + 6, 4) << "the left bearing";
  // Upright: the foot of the L is wider than its stem.
  EXPECT_GT(L.RowWidth(Image, L.Bottom - 2), 2 * L.RowWidth(Image, L.Top + 2));

  // The raster position moves on by the advance width: wide letters advance further.
  const auto Advance = [&](char Character) {
    glRasterPos2i(0, 0);
    glCallList(Base + static_cast<GLuint>(Character - 33));
    GLfloat Position[4] = {};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, Position);
    return Position[0];
  };
  EXPECT_GT(Advance('W'), Advance('i') * 2);
  EXPECT_NEAR(Advance('W'), 1.115 * 68, 3) << "DejaVu Sans Bold's W is 1.115 em wide";
  glDeleteLists(Base, 94);
}

} // namespace
} // namespace quor
