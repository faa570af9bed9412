// Bitmaps computed by expression code, what later producers do with them, and rebuilding after
// code changed a producer.
#include "app/refresh_content.h"
#include "bitmap/bitmap_expression.h"
#include "bitmap/bitmap_rect.h"
#include "bitmap/bitmap_zoom_rotate.h"
#include "core/component_manager.h"
#include "expr/code_builder.h"
#include "expr/quor_expression.h"
#include "tests/bitmap/bitmap_image.h"
#include "tests/support/gl_test_context.h"

#include <memory>

namespace quor {
namespace {

using test::ChannelByte;
using test::PixelNear;
using test::ReadBitmap;
using test::TBitmapImage;
using test::TPixel;

class BitmapExpression : public test::GLContextTest {
protected:
  std::unique_ptr<TQuorBitmap> Bitmap{CreateComponent<TQuorBitmap>()};

  // Color := (X, Y, unchanged, 1).
  TBitmapExpression* AddRamp(TQuorBitmap& Target) {
    auto* Producer = CreateComponent<TBitmapExpression>(&Target.Producers);
    TCodeBuilder(Producer->Expression)
        .Ptr(PropertyRefByName(*Producer, "Color", 0)).Value(PropertyRefByName(*Producer, "X")).Op(OpAssign)
        .Ptr(PropertyRefByName(*Producer, "Color", 1)).Value(PropertyRefByName(*Producer, "Y")).Op(OpAssign)
        .Store(PropertyRefByName(*Producer, "Color", 3), 1);
    return Producer;
  }
};

TEST_F(BitmapExpression, RampsRedToTheRightAndGreenUpwards) {
  TBitmapExpression* Ramp = AddRamp(*Bitmap);
  Ramp->Color.B = 0.5f;  // never written by the code, so every pixel keeps it
  Bitmap->Update();
  const TBitmapImage Image = ReadBitmap(*Bitmap);
  for (std::int32_t Y = 0; Y < 64; ++Y)
    for (std::int32_t X = 0; X < 64; ++X)
      ASSERT_THAT(Image.At(X, Y), PixelNear(TPixel{ChannelByte(X / 64.0f), ChannelByte(Y / 64.0f), ChannelByte(0.5f), 255}))
          << X << "," << Y;
  // The last pixel run leaves its position and colour behind: the top-right one at 63/64.
  EXPECT_EQ(Ramp->X, 1.0f);
  EXPECT_EQ(Ramp->Color, (TColor4{63 / 64.0f, 63 / 64.0f, 0.5f, 1}));
}

TEST_F(BitmapExpression, FeedsZoomRotateThroughItsTexture) {
  AddRamp(*Bitmap);
  CreateComponent<TBitmapZoomRotate>(&Bitmap->Producers)->Rotation = 0.5f;
  Bitmap->Update();
  const TBitmapImage Image = ReadBitmap(*Bitmap);
  // Half a turn: the dark corner of the ramp is now top right, the bright one bottom left.
  EXPECT_LT(Image.At(60, 60)[0], 16);
  EXPECT_LT(Image.At(60, 60)[1], 16);
  EXPECT_GT(Image.At(3, 3)[0], 230);
  EXPECT_GT(Image.At(3, 3)[1], 230);
}

TEST_F(BitmapExpression, RectangleAfterItDrawsOverWhatTheSharedAreaHeld) {
  std::unique_ptr<TQuorBitmap> Earlier(CreateComponent<TQuorBitmap>());
  test::AddRect(*Earlier, TRect4{-1, -1, 1, 1}, TColor4{1, 0, 0, 1});
  Earlier->Update();

  AddRamp(*Bitmap);
  CreateComponent<TBitmapRect>(&Bitmap->Producers);
  Bitmap->Update();
  const TBitmapImage Image = ReadBitmap(*Bitmap);
  EXPECT_EQ(Image.At(60, 60), (TPixel{255, 0, 0, 255}));
  EXPECT_THAT(Image.At(32, 32), PixelNear(TPixel{ChannelByte(0.5f), ChannelByte(0.5f), ChannelByte(0.5f), 255}));
}

TEST_F(BitmapExpression, RefreshContentRebuildsABitmapWhoseProducerCodeChanged) {
  TQuorComponentList Scene;
  auto* Bitmap = CreateComponent<TQuorBitmap>(&Scene);
  auto* Rect = CreateComponent<TBitmapRect>(&Bitmap->Producers);
  Rect->Rect = TRect4{-1, -1, 1, 1};
  Scene.UpdateAll();
  ASSERT_THAT(ReadBitmap(*Bitmap).At(8, 8), PixelNear(TPixel{128, 128, 128, 255}));

  auto* Paint = CreateComponent<TQuorExpression>(&Scene);
  TCodeBuilder(Paint->Expression).Store(PropertyRefByName(*Rect, "Color", 1), 0).Store(PropertyRefByName(*Rect, "Color", 2), 0);
  auto* Refresh = CreateComponent<TRefreshContent>(&Scene);
  Refresh->Content = Bitmap;

  Paint->Execute();
  Scene.UpdateAll();  // code marks nothing: the bitmap keeps its image
  EXPECT_THAT(ReadBitmap(*Bitmap).At(8, 8), PixelNear(TPixel{128, 128, 128, 255}));
  Refresh->Execute();
  EXPECT_THAT(ReadBitmap(*Bitmap).At(8, 8), PixelNear(TPixel{128, 0, 0, 255}));
}

} // namespace
} // namespace quor
