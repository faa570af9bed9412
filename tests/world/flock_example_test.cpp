// The flock example rendered headless: the ball under the mouse, the darts around it, and its animators.
#include "tests/support/child_process.h"
#include "tests/support/png_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace quor {
namespace {

const std::string QuorPath = QUOR_BUILD_DIR "/quor";
const std::string ExamplePath = QUOR_SOURCE_DIR "/examples/flock.xml";

// Where the mouse rests from the first frame on.
constexpr int MouseX = 600, MouseY = 160;

struct TPixelCount {
  int Near = 0, Far = 0;  // within 100 pixels of the mouse (per axis), and beyond
  int Left = 800, Right = -1;
};

TPixelCount CountPixels(const TRgbImage& Picture, const std::function<bool(const std::uint8_t*)>& Matches) {
  TPixelCount Count;
  for (int Y = 0; Y < Picture.Height; ++Y)
    for (int X = 0; X < Picture.Width; ++X) {
      if (!Matches(Picture.PixelAt(X, Y))) continue;
      const bool Near = std::abs(X - MouseX) <= 100 && std::abs(Y - MouseY) <= 100;
      ++(Near ? Count.Near : Count.Far);
      if (Near) Count.Left = std::min(Count.Left, X), Count.Right = std::max(Count.Right, X);
    }
  return Count;
}

bool IsDart(const std::uint8_t* Pixel) { return Pixel[2] > 150 && Pixel[1] > 120 && Pixel[0] < 150; }
bool IsRipple(const std::uint8_t* Pixel) { return Pixel[0] == 26 && Pixel[1] == 31 && Pixel[2] == 77; }

TEST(FlockExample, DartsGatherAroundTheMouseDrivenBallWhileTheAnimatorsRun) {
  const test::TTemporaryDirectory Directory;
  const test::TProgramResult Run =
      test::RunProgram({QuorPath, "render", ExamplePath, "--frames", "150", "--every", "75", "--mouse", "1:600,160",
                        "--watch", "Ripples.Value", "--out", Directory.File("shot-%d.png")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::optional<TRgbImage> Early = test::ReadPngFile(Directory.File("shot-75.png"));
  const std::optional<TRgbImage> Late = test::ReadPngFile(Directory.File("shot-150.png"));
  ASSERT_TRUE(Early && Late);

  // The ball sits under the pointer, its green pulsing.
  const std::uint8_t* EarlyBall = Early->PixelAt(MouseX, MouseY);
  const std::uint8_t* LateBall = Late->PixelAt(MouseX, MouseY);
  EXPECT_EQ(EarlyBall[0], 255);
  EXPECT_EQ(LateBall[0], 255);
  EXPECT_GT(LateBall[1], EarlyBall[1] + 40);

  // By the end the darts have gathered round it, kept apart rather than on one spot.
  const TPixelCount Darts = CountPixels(*Late, IsDart);
  EXPECT_GT(Darts.Near, 1500);
  EXPECT_LT(Darts.Far, Darts.Near / 20);
  EXPECT_GT(Darts.Right - Darts.Left, 60);

  // The ripple grew for two seconds, then its group stopped, counted and started it again.
  EXPECT_GT(CountPixels(*Early, IsRipple).Far, 2 * CountPixels(*Late, IsRipple).Far);
  EXPECT_NE(Run.Output.find("\n119,1.98333347,0\n"), std::string::npos) << Run.Output;
  EXPECT_NE(Run.Output.find("\n150,2.50000024,1\n"), std::string::npos) << Run.Output;
}

} // namespace
} // namespace quor
