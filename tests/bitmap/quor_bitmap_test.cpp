// Bitmap sizes, images without producers, rebuilding on change, and the state around drawing.
#include "bitmap/bitmap_rect.h"
#include "bitmap/quor_bitmap.h"
#include "bitmap/bitmap_zoom_rotate.h"
#include "core/component_manager.h"
#include "render/material.h"
#include "render/render_state.h"
#include "tests/bitmap/bitmap_image.h"
#include "tests/support/gl_test_context.h"

#include <GL/gl.h>

#include <memory>

namespace quor {
namespace {

using test::PixelNear;
using test::ReadBitmap;
using test::TransparentBlack;

class QuorBitmap : public test::GLContextTest {};

TEST_F(QuorBitmap, SizeCodesGiveThirtyTwoShiftedLeft) {
  std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
  // The default size code is 1, and 32 << 1 is 64.
  EXPECT_EQ(Bitmap->PixelWidth(), 64);
  EXPECT_EQ(Bitmap->PixelHeight(), 64);

  struct TCase {
    std::uint8_t Width, Height;
    std::int32_t PixelWidth, PixelHeight;
  };
  // Width and height differ in each case, so exchanging the two codes would show: codes 3 and 0
  // give 32 << 3 = 256 by 32 << 0 = 32.
  for (const TCase& Case : {TCase{3, 0, 256, 32}, TCase{0, 2, 32, 128}, TCase{4, 1, 512, 64}}) {
    Bitmap->Width = Case.Width;
    Bitmap->Height = Case.Height;
    // Called directly because assigning the size codes sets no change flag, and the same bitmap
    // must get a texture of a new size on each pass.
    Bitmap->BuildTexture();
    const test::TBitmapImage Image = ReadBitmap(*Bitmap);
    EXPECT_EQ(Image.Width, Case.PixelWidth);
    EXPECT_EQ(Image.Height, Case.PixelHeight);
  }
}

TEST_F(QuorBitmap, SizesBeyondTheLimitsAreFatal) {
  std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
  // 32 << 26 is 2 to the 31st, one more than a signed 32-bit size can hold; code 25 would still
  // fit.
  Bitmap->Width = 26;
  EXPECT_FATAL(Bitmap->PixelWidth(), "Bitmap size code 26 is too large");
  // 32 << 20 is 33554432, which fits the integer but not a texture. The failed build must not
  // leave a texture behind.
  Bitmap->Width = 20;
  EXPECT_FATAL(Bitmap->Update(), "exceeds the texture limit");
  EXPECT_FALSE(Bitmap->HasTexture());
  Bitmap->Width = 1;
  // The bitmap is 64 x 64 again and needs 4096 pixels, but gets 1024.
  EXPECT_FATAL(Bitmap->SetPixels(TBitmapPixels(32 * 32)), "do not match the bitmap's size");
}

TEST_F(QuorBitmap, WithoutProducersTheImageIsTransparentBlack) {
  std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
  Bitmap->Update();
  ASSERT_TRUE(Bitmap->HasTexture());
  const test::TBitmapImage Image = ReadBitmap(*Bitmap);
  // The uneven steps sample 8 rows of 10 columns, spread over the image, instead of comparing all
  // 4096 pixels.
  for (std::int32_t Y = 0; Y < Image.Height; Y += 9)
    for (std::int32_t X = 0; X < Image.Width; X += 7) ASSERT_EQ(Image.At(X, Y), TransparentBlack) << X << "," << Y;
}

TEST_F(QuorBitmap, HandedPixelsAreUploadedClampedWithTheBottomRowFirst) {
  std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
  // Code 0 makes the bitmap 32 x 32, the number of pixels SetPixels must be given.
  Bitmap->Width = Bitmap->Height = 0;
  // Out-of-range channels show the clamping: 2 is stored as 255 and -1 as 0.
  TBitmapPixels Pixels(32 * 32, TColor4{2.0f, -1.0f, 0.25f, 1.0f});
  // One white pixel at index 0 fixes the orientation, since it must be read back at the bottom
  // left.
  Pixels[0] = TColor4{1, 1, 1, 1};
  Bitmap->SetPixels(std::move(Pixels));
  Bitmap->Update();
  const test::TBitmapImage Image = ReadBitmap(*Bitmap);
  EXPECT_EQ(Image.At(0, 0), (test::TPixel{255, 255, 255, 255}));
  EXPECT_THAT(Image.At(31, 31), PixelNear(test::TPixel{255, 0, test::ChannelByte(0.25f), 255}));
}

TEST_F(QuorBitmap, UpdateRebuildsOnlyWhenAChangeFlagIsSet) {
  std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
  test::AddRect(*Bitmap, TRect4{-1, -1, 1, 1}, TColor4{1, 0, 0, 1});
  Bitmap->Update();
  EXPECT_EQ(ReadBitmap(*Bitmap).At(10, 10), (test::TPixel{255, 0, 0, 255}));

  // A direct write marks nothing, as expression code's writes do.
  auto* Rect = static_cast<TBitmapRect*>(Bitmap->Producers.Get(0));
  Rect->Color = TColor4{0, 0, 1, 1};
  Bitmap->Update();
  EXPECT_EQ(ReadBitmap(*Bitmap).At(10, 10), (test::TPixel{255, 0, 0, 255}));

  Bitmap->Change();
  Bitmap->Update();
  EXPECT_EQ(ReadBitmap(*Bitmap).At(10, 10), (test::TPixel{0, 0, 255, 255}));
  // Update() clears the flag after building; if it stayed set, each later update would build the
  // bitmap again.
  EXPECT_FALSE(Bitmap->Changed);

  // A write through SetProperty marks the producer list.
  TPropertyValue Green;
  Green.ColorValue = TColor4{0, 1, 0, 1};
  Rect->SetProperty(*Rect->GetProperties().FindByName("Color"), Green);
  // The mark lands on the list that owns the rectangle, not on the bitmap, so Update() has to look
  // at both flags.
  EXPECT_TRUE(Bitmap->Producers.Changed);
  Bitmap->Update();
  EXPECT_EQ(ReadBitmap(*Bitmap).At(10, 10), (test::TPixel{0, 255, 0, 255}));
  EXPECT_FALSE(Bitmap->Producers.Changed);
}

TEST_F(QuorBitmap, DrawingRestoresAttributesAndMatrices) {
  std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
  // Built beforehand, so that BeginRenderTo and EndRenderTo are the only bitmap calls between
  // setting the state and checking it.
  Bitmap->Update();
  GLuint Other = 0;
  glGenTextures(1, &Other);
  // A texture other than 0 is bound, so that merely unbinding at the end would not pass for
  // restoring.
  glBindTexture(GL_TEXTURE_2D, Other);
  glViewport(0, 0, 800, 600);
  glEnable(GL_LIGHTING);
  glEnable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The two matrices get different translations, so one left at identity or restored into the
  // other's place is noticed.
  glTranslatef(0, 0, -10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(3, 0, 0);

  Bitmap->BeginRenderTo();
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  Bitmap->EndRenderTo();

  GLint Viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, Viewport);
  EXPECT_EQ(Viewport[2], 800);
  EXPECT_EQ(Viewport[3], 600);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  GLint Bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &Bound);
  EXPECT_EQ(static_cast<GLuint>(Bound), Other);
  GLint Mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &Mode);
  EXPECT_EQ(Mode, GL_MODELVIEW);
  GLfloat Projection[16] = {};
  GLfloat ModelView[16] = {};
  // OpenGL returns matrices column by column, which puts a translation in elements 12 to 14: the
  // -10 is at 14 and the 3 at 12.
  glGetFloatv(GL_PROJECTION_MATRIX, Projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, ModelView);
  // What the frame draws after a bitmap built in its middle stays where the camera puts it.
  const GLfloat Camera[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -10, 1};
  const GLfloat Moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1};
  for (int I = 0; I < 16; ++I) {
    EXPECT_FLOAT_EQ(Projection[I], Camera[I]) << I;
    EXPECT_FLOAT_EQ(ModelView[I], Moved[I]) << I;
  }
  // Undoes what the test enabled, so that it does not carry over to later drawing in this context.
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glDeleteTextures(1, &Other);
}

// A bitmap nobody updated before the first frame (say, one a model owns) is built when a material
// first uses it, in the middle of the render pass, with that material's state in force.
TEST_F(QuorBitmap, ABitmapFirstBuiltByAMaterialLooksAsIfBuiltBeforeTheFrame) {
  InitRenderState(800, 600);
  const auto MakeBitmap = [] {
    auto* Made = CreateComponent<TQuorBitmap>();
    // The rectangle covers the left half and rows 0..47, and is then turned a quarter. Having no
    // symmetry, it makes a flipped, shifted or wrongly mapped build differ from the reference.
    test::AddRect(*Made, TRect4{-1, -1, 0, 0.5f}, TColor4{1, 0.5f, 0, 1});
    CreateComponent<TBitmapZoomRotate>(&Made->Producers)->Rotation = 0.25f;
    return std::unique_ptr<TQuorBitmap>(Made);
  };
  const std::unique_ptr<TQuorBitmap> Reference = MakeBitmap();
  // The reference is built with no material applied by this test, which makes it the image each
  // case must match.
  Reference->Update();
  const test::TBitmapImage Expected = ReadBitmap(*Reference);

  const struct {
    const char* What;
    void (*Configure)(TMaterial&);
  } Cases[] = {
      {"own coordinates", [](TMaterial& M) { M.TexCoords = 1; }},
      {"sphere-mapped", [](TMaterial& M) { M.TexCoords = 0; }},
      {"blended and coloured", [](TMaterial& M) { M.Blend = 2, M.Color = {0, 0, 1, 0.5f}, M.TexCoords = 1; }},
      {"wireframe", [](TMaterial& M) { M.Shading = ShadingWireframe, M.TexCoords = 1; }},
      {"texture matrix", [](TMaterial& M) { M.TextureScale = 2; }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.What);
    // Each case needs a fresh bitmap, since one that has its texture would not be built again. It
    // is declared before the material, so it is destroyed after the material that points to it.
    const std::unique_ptr<TQuorBitmap> Lazy = MakeBitmap();
    const std::unique_ptr<TMaterial> Material(CreateComponent<TMaterial>());
    Material->Texture = Lazy.get();
    Case.Configure(*Material);
    // Nothing has updated the bitmap, so this first use builds it while the material is being
    // applied.
    ApplyMaterial(Material.get());
    GLfloat TextureMatrix[16] = {};
    glGetFloatv(GL_TEXTURE_MATRIX, TextureMatrix);
    EXPECT_EQ(TextureMatrix[0], Material->TextureScale);  // the material's texture matrix survives the build
    ApplyMaterial(nullptr);

    const test::TBitmapImage Image = ReadBitmap(*Lazy);
    // Mismatches are counted instead of asserted one by one, so a failing case reports how much of
    // the image is wrong.
    int Different = 0;
    for (std::int32_t Y = 0; Y < Image.Height; ++Y)
      for (std::int32_t X = 0; X < Image.Width; ++X)
        Different += !testing::Value(Image.At(X, Y), PixelNear(Expected.At(X, Y)));
    EXPECT_EQ(Different, 0);
  }
}

} // namespace
} // namespace quor
