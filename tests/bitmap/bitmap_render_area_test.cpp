// The shared area bitmaps are drawn in: sizes beyond the window, the frame left alone, the
// back-buffer path, and what the area still holds for the next bitmap.
#include "bitmap/bitmap_render_area.h"
#include "bitmap/bitmap_rect.h"
#include "core/component_manager.h"
#include "tests/bitmap/bitmap_image.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/screen_pixels.h"

#include <GL/gl.h>

#include <memory>

namespace quor {
namespace {

using test::ReadScreenPixel;
using test::TScreenPixel;
using test::ReadBitmap;
using test::TPixel;
using test::TransparentBlack;

const TPixel Red{255, 0, 0, 255};
const TPixel Blue{0, 0, 255, 255};

class BitmapRenderArea : public test::GLContextTest {
protected:
  static std::unique_ptr<TQuorBitmap> MakeBitmap(std::uint8_t WidthCode, std::uint8_t HeightCode) {
    std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
    Bitmap->Width = WidthCode;
    Bitmap->Height = HeightCode;
    return Bitmap;
  }
  // A rectangle drawn over whatever the area holds: with the bitmap on the stack, the producer
  // begins and ends drawing into it itself.
  static void DrawOver(TQuorBitmap& Bitmap, const TRect4& Rect, const TColor4& Color) {
    TBitmapRect Producer;
    Producer.Rect = Rect;
    Producer.Color = Color;
    TContentStack* Stack = TContentStack::CreateReferenced();
    Stack->Push(&Bitmap);
    Producer.Produce(Bitmap, *Stack);
    delete Stack;
  }
  static void ClearBackBuffer(const TColor4& Color) {
    glClearColor(Color.R, Color.G, Color.B, Color.A);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    quor::BitmapRenderArea().UseBackBuffer(false);
    GLContextTest::TearDown();
  }
};

TEST_F(BitmapRenderArea, BitmapsLargerThanTheWindowAreDrawnWhole) {
  std::unique_ptr<TQuorBitmap> Bitmap = MakeBitmap(5, 5);  // 1024 x 1024 under an 800 x 600 window
  test::AddRect(*Bitmap, TRect4{-1, -1, 1, 1}, TColor4{0, 0, 1, 1});
  test::AddRect(*Bitmap, TRect4{0.5f, 0.5f, 1, 1}, TColor4{1, 0, 0, 1});
  Bitmap->Update();
  EXPECT_TRUE(quor::BitmapRenderArea().IsOffscreen());
  const test::TBitmapImage Image = ReadBitmap(*Bitmap);
  ASSERT_EQ(Image.Width, 1024);
  EXPECT_EQ(Image.At(1000, 1000), Red);
  EXPECT_EQ(Image.At(1000, 10), Blue);
  EXPECT_EQ(Image.At(10, 700), Blue);
}

TEST_F(BitmapRenderArea, BuildingABitmapLeavesTheFrameAlone) {
  ClearBackBuffer(TColor4{0, 1, 0, 1});
  std::unique_ptr<TQuorBitmap> Bitmap = MakeBitmap(1, 1);
  test::AddRect(*Bitmap, TRect4{-1, -1, 1, 1}, TColor4{1, 0, 0, 1});
  Bitmap->Update();
  EXPECT_EQ(ReadBitmap(*Bitmap).At(10, 10), Red);
  EXPECT_EQ(ReadScreenPixel(10, 10), (TScreenPixel{0, 255, 0, 255}));
  GLint Bound = -1;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &Bound);
  EXPECT_EQ(Bound, 0);
}

TEST_F(BitmapRenderArea, TheNextBitmapDrawsOverWhatTheAreaHolds) {
  std::unique_ptr<TQuorBitmap> First = MakeBitmap(1, 1);
  test::AddRect(*First, TRect4{-1, -1, 1, 1}, TColor4{1, 0, 0, 1});
  First->Update();

  // A bitmap without producers has its own empty image, but drawing into it starts from the area.
  std::unique_ptr<TQuorBitmap> Second = MakeBitmap(1, 1);
  DrawOver(*Second, TRect4{0, -1, 1, 1}, TColor4{0, 0, 1, 1});
  const test::TBitmapImage Image = ReadBitmap(*Second);
  EXPECT_EQ(Image.At(10, 10), Red);
  EXPECT_EQ(Image.At(50, 10), Blue);
}

TEST_F(BitmapRenderArea, GrowingTheAreaKeepsWhatItHolds) {
  std::unique_ptr<TQuorBitmap> Small = MakeBitmap(1, 1);
  test::AddRect(*Small, TRect4{-1, -1, 1, 1}, TColor4{1, 0, 0, 1});
  Small->Update();

  std::unique_ptr<TQuorBitmap> Large = MakeBitmap(6, 2);  // 2048 x 128: wider than the area so far
  DrawOver(*Large, TRect4{0.9f, -1, 1, 1}, TColor4{0, 0, 1, 1});
  const test::TBitmapImage Image = ReadBitmap(*Large);
  EXPECT_EQ(Image.At(10, 10), Red);
  EXPECT_EQ(Image.At(2040, 100), Blue);
  EXPECT_EQ(Image.At(1000, 100), TransparentBlack);
}

TEST_F(BitmapRenderArea, WithoutFramebufferObjectsTheBackBufferCornerIsTheArea) {
  quor::BitmapRenderArea().UseBackBuffer(true);
  ClearBackBuffer(TColor4{0, 1, 0, 1});
  std::unique_ptr<TQuorBitmap> Bitmap = MakeBitmap(1, 1);
  test::AddRect(*Bitmap, TRect4{-1, -1, 0, 1}, TColor4{1, 0, 0, 1});
  CreateComponent<TBitmapRect>(&Bitmap->Producers);
  Bitmap->Update();
  EXPECT_FALSE(quor::BitmapRenderArea().IsOffscreen());
  const test::TBitmapImage Image = ReadBitmap(*Bitmap);
  EXPECT_EQ(Image.At(5, 5), Red);
  EXPECT_EQ(Image.At(50, 50), TransparentBlack);
  EXPECT_EQ(ReadScreenPixel(5, 5), (TScreenPixel{255, 0, 0, 255}));
}

} // namespace
} // namespace quor
