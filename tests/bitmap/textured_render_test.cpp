// The procedural-texture example through the tools: built, run by quor render, and its picture
// showing the expression bitmap sphere-mapped on a box and the drawn bitmap on a sprite.
#include "tests/support/child_process.h"
#include "tests/support/png_reader.h"

#include <gtest/gtest.h>

#include <array>

namespace quor {
namespace {

using TRgb = std::array<int, 3>;

TRgb PictureAt(const TRgbImage& Picture, std::int32_t X, std::int32_t Y) {
  const std::uint8_t* Pixel = Picture.PixelAt(X, Y);
  return {Pixel[0], Pixel[1], Pixel[2]};
}

void ExpectNear(const TRgb& Actual, const TRgb& Expected) {
  for (std::size_t I = 0; I < 3; ++I) EXPECT_NEAR(Actual[I], Expected[I], 3) << ::testing::PrintToString(Actual);
}

TEST(TexturedRender, ProceduralTextureExampleShowsBothBitmaps) {
  const test::TTemporaryDirectory Directory;
  const std::string Quor = QUOR_BUILD_DIR "/quor", Data = Directory.File("game.quor"), Shot = Directory.File("shot.png");
  const test::TProgramResult Built =
      test::RunProgram({Quor, "build", QUOR_SOURCE_DIR "/examples/procedural_texture.xml", "--data-only", "-o", Data});
  ASSERT_EQ(Built.ExitStatus, 0) << Built.Errors;
  const test::TProgramResult Rendered = test::RunProgram({Quor, "render", Data, "--out", Shot});
  ASSERT_EQ(Rendered.ExitStatus, 0) << Rendered.Errors;
  const std::optional<TRgbImage> Picture = test::ReadPngFile(Shot);
  ASSERT_TRUE(Picture);

  // The sprite right of centre is unlit and takes the badge's colours as they are: the yellow
  // cross, turned an eighth of a turn, with dark blue between its arms.
  const std::int32_t SignX = 574, SignY = 300;
  ExpectNear(PictureAt(*Picture, SignX, SignY), {255, 217, 26});
  ExpectNear(PictureAt(*Picture, SignX, SignY - 80), {26, 26, 102});
  ExpectNear(PictureAt(*Picture, SignX + 50, SignY + 50), {255, 217, 26});

  // Sphere mapping spreads the red and blue stripes of the expression bitmap over the box's faces;
  // an untextured box would be shades of grey.
  int Reddish = 0, Bluish = 0;
  for (std::int32_t Y = 200; Y < 420; Y += 4)
    for (std::int32_t X = 100; X < 340; X += 4) {
      const TRgb Pixel = PictureAt(*Picture, X, Y);
      Reddish += Pixel[0] > Pixel[2] + 80;
      Bluish += Pixel[2] > Pixel[0] + 80;
    }
  EXPECT_GT(Reddish, 100);
  EXPECT_GT(Bluish, 100);
}

} // namespace
} // namespace quor
