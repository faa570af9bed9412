// The images that rectangle and zoom-rotate producers make, alone and in chains.
#include "bitmap/bitmap_rect.h"
#include "bitmap/bitmap_zoom_rotate.h"
#include "core/component_manager.h"
#include "tests/bitmap/bitmap_image.h"
#include "tests/support/gl_test_context.h"

#include <memory>

namespace quor {
namespace {

using test::PixelNear;
using test::ReadBitmap;
using test::TBitmapImage;
using test::TPixel;
using test::TransparentBlack;

// The colour a rectangle has by default: 0.5 * 255 + 0.5 gives 128 in each channel.
const TPixel Grey{test::ChannelByte(0.5f), test::ChannelByte(0.5f), test::ChannelByte(0.5f), 255};
const TPixel Red{255, 0, 0, 255};

class BitmapProducers : public test::GLContextTest {
protected:
  // Sizes stay at their default of 64 x 64, so a rectangle coordinate P in -1..1 falls at pixel
  // position (P + 1) * 32; -0.2 gives 25.6.
  std::unique_ptr<TQuorBitmap> Bitmap{CreateComponent<TQuorBitmap>()};

  TBitmapZoomRotate* AddZoomRotate(float Zoom, float Rotation) {
    auto* Producer = CreateComponent<TBitmapZoomRotate>(&Bitmap->Producers);
    Producer->Zoom = Zoom;
    Producer->Rotation = Rotation;
    return Producer;
  }
};

// Whether every pixel is Inside within the square of pixel columns and rows First..Last and
// transparent black elsewhere.
void ExpectSquare(const TBitmapImage& Image, std::int32_t First, std::int32_t Last, const TPixel& Inside) {
  // A mismatch ends this helper at the first wrong pixel, but the calling test goes on.
  for (std::int32_t Y = 0; Y < Image.Height; ++Y)
    for (std::int32_t X = 0; X < Image.Width; ++X) {
      const bool Covered = X >= First && X <= Last && Y >= First && Y <= Last;
      ASSERT_THAT(Image.At(X, Y), PixelNear(Covered ? Inside : TransparentBlack)) << X << "," << Y;
    }
}

TEST_F(BitmapProducers, DefaultRectangleIsAGreySquareOverTheMiddleFifth) {
  CreateComponent<TBitmapRect>(&Bitmap->Producers);
  Bitmap->Update();
  // The square spans pixels 25.6 to 38.4: the pixels whose centres lie inside are 26..37.
  ExpectSquare(ReadBitmap(*Bitmap), 26, 37, Grey);
}

TEST_F(BitmapProducers, RectangleIsOpaqueWhateverTheColoursAlpha) {
  // The alpha of 0 passed here must come back as 255, while 0.25 is stored as 64.
  test::AddRect(*Bitmap, TRect4{-1, -1, 1, 1}, TColor4{0, 0.25f, 1, 0});
  Bitmap->Update();
  EXPECT_THAT(ReadBitmap(*Bitmap).At(5, 50), PixelNear(TPixel{0, test::ChannelByte(0.25f), 255, 255}));
}

TEST_F(BitmapProducers, SecondRectangleDrawsOverTheFirstsImage) {
  // Red fills columns 0..31 and the grey square 26..37, so column 28 lies in both and shows which
  // was drawn last. Column 36 is grey alone and column 50 is in neither.
  test::AddRect(*Bitmap, TRect4{-1, -1, 0, 1}, TColor4{1, 0, 0, 1});
  CreateComponent<TBitmapRect>(&Bitmap->Producers);
  Bitmap->Update();
  const TBitmapImage Image = ReadBitmap(*Bitmap);
  EXPECT_EQ(Image.At(5, 5), Red);
  EXPECT_EQ(Image.At(28, 30), Grey);
  EXPECT_EQ(Image.At(36, 30), Grey);
  EXPECT_EQ(Image.At(50, 50), TransparentBlack);
}

TEST_F(BitmapProducers, ZoomRotateAloneProducesNothing) {
  AddZoomRotate(0, 0.25f);
  Bitmap->Update();
  // Checked before reading, because ReadBitmap builds a missing texture itself and would hide that
  // Update() left none.
  ASSERT_TRUE(Bitmap->HasTexture());
  EXPECT_EQ(ReadBitmap(*Bitmap).At(32, 32), TransparentBlack);
}

TEST_F(BitmapProducers, ProducersThatLeaveNothingKeepThePreviousImage) {
  test::AddRect(*Bitmap, TRect4{-1, -1, 1, 1}, TColor4{1, 0, 0, 1});
  Bitmap->Update();
  // Destroying a component takes it out of its list, so the zoom-rotate added next is the sole
  // producer and has no input.
  delete Bitmap->Producers.Get(0);
  AddZoomRotate(0, 0);
  // With no flag set, Update() would skip the producers and the red image would prove nothing.
  Bitmap->Change();
  Bitmap->Update();
  EXPECT_EQ(ReadBitmap(*Bitmap).At(32, 32), Red);
}

TEST_F(BitmapProducers, ZoomRotateWithoutZoomOrRotationCopiesTheSource) {
  CreateComponent<TBitmapRect>(&Bitmap->Producers);
  AddZoomRotate(0, 0);
  Bitmap->Update();
  ExpectSquare(ReadBitmap(*Bitmap), 26, 37, Grey);
}

TEST_F(BitmapProducers, ZoomOfTwoAndAQuarterDoublesTheCentre) {
  test::AddRect(*Bitmap, TRect4{-0.25f, -0.25f, 0.25f, 0.25f}, TColor4{1, 0, 0, 1});
  AddZoomRotate(2.25f, 0);
  Bitmap->Update();
  const TBitmapImage Image = ReadBitmap(*Bitmap);
  // Source pixels 24..39 fill 16..47 after doubling; the edges are filtered linearly.
  for (std::int32_t X : {17, 32, 46}) EXPECT_EQ(Image.At(X, 32), Red) << X;
  for (std::int32_t X : {14, 49}) EXPECT_EQ(Image.At(X, 32), TransparentBlack) << X;
  // The centre of column 16 samples the source at 32 + (16.5 - 32) / 2 = 24.25, between the
  // transparent centre at 23.5 and the red one at 24.5, so it is about three quarters red.
  const TPixel Edge = Image.At(16, 32);
  EXPECT_GT(Edge[0], 0);
  EXPECT_LT(Edge[0], 255);
}

TEST_F(BitmapProducers, RotationOfAQuarterTurnsCounterClockwise) {
  // The bar is centred on 0.6, column 51. A quarter turn moves that to row 51; without a turn (51,
  // 32) would be red, and with a clockwise one (32, 13).
  test::AddRect(*Bitmap, TRect4{0.4f, -0.1f, 0.8f, 0.1f}, TColor4{1, 0, 0, 1});
  AddZoomRotate(0, 0.25f);
  Bitmap->Update();
  const TBitmapImage Image = ReadBitmap(*Bitmap);
  // The bar right of the centre ends up above it.
  EXPECT_EQ(Image.At(32, 51), Red);
  EXPECT_EQ(Image.At(51, 32), TransparentBlack);
  EXPECT_EQ(Image.At(32, 13), TransparentBlack);
}

TEST_F(BitmapProducers, NegativeZoomShrinksAndMirrorsTheSource) {
  // Right half red; a zoom of -4.5 shows two copies side by side, the first one mirrored.
  test::AddRect(*Bitmap, TRect4{0, -1, 1, 1}, TColor4{1, 0, 0, 1});
  AddZoomRotate(-4.5f, 0);
  Bitmap->Update();
  const TBitmapImage Image = ReadBitmap(*Bitmap);
  // The sampled columns keep clear of the border at 32, where linear filtering mixes red with
  // transparent.
  for (std::int32_t X : {4, 12, 20, 28}) EXPECT_EQ(Image.At(X, 32), TransparentBlack) << X;
  for (std::int32_t X : {36, 44, 52, 60}) EXPECT_EQ(Image.At(X, 32), Red) << X;
}

// Content of another kind, to put bitmap producers where they do not belong.
class TOtherContent : public TContent {
public:
  void AdoptContent(TContent* Produced) override { delete Produced; }
};

class TOtherProducer : public TContentProducer {
public:
  void Produce(TContent&, TContentStack& Stack) override { Stack.Push(new TOtherContent); }
};

TEST_F(BitmapProducers, ProducersOfOtherContentAreFatal) {
  TOtherContent Other;
  CreateComponent<TBitmapRect>(&Other.Producers);
  // Here the content being produced for is of the wrong kind; below, the target is a bitmap but
  // the input on the stack is not.
  EXPECT_FATAL(Other.Refresh(), "not a bitmap");

  // This producer has to come first, so that its content is what the rectangle finds as input.
  Bitmap->Producers.AddComponent(new TOtherProducer);
  CreateComponent<TBitmapRect>(&Bitmap->Producers);
  EXPECT_FATAL(Bitmap->Update(), "input is not a bitmap");
}

} // namespace
} // namespace quor
