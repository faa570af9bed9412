// The shapes example as a person sees it: rendered headless by quor render, and in the player's
// own window on a virtual X display.
#include "tests/support/child_process.h"
#include "tests/support/picture_area.h"
#include "tests/support/virtual_display.h"
#include "tests/support/windowed_game.h"
#include "tests/support/x_window_capture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

const std::string QuorPath = QUOR_BUILD_DIR "/quor";
const std::string ExamplePath = QUOR_SOURCE_DIR "/examples/shapes.xml";

struct TColour {
  int R, G, B;
  bool operator==(const TColour&) const = default;
};
std::ostream& operator<<(std::ostream& Out, const TColour& Colour) {
  return Out << '(' << Colour.R << ", " << Colour.G << ", " << Colour.B << ')';
}

TColour ColourAt(const TRgbImage& Picture, int X, int Y) {
  const std::uint8_t* Pixel = Picture.PixelAt(X, Y);
  return {Pixel[0], Pixel[1], Pixel[2]};
}

// The centres of the three shapes in the picture, 3.2 units apart, and the box's area.
constexpr int BoxX = 168, BallX = 400, RockX = 632, MiddleY = 300, BoxHalfSize = 60;

bool SameArea(const TRgbImage& A, const TRgbImage& B, int CentreX, int HalfSize) {
  return test::SameArea(A, B, {CentreX - HalfSize, MiddleY - HalfSize, CentreX + HalfSize + 1, MiddleY + HalfSize + 1});
}

// An orange box on the left, a blue ball in the middle, a green rock on the right, all lit,
// on black.
void ExpectTheThreeShapes(const TRgbImage& Picture) {
  ASSERT_EQ(Picture.Width, 800);
  ASSERT_EQ(Picture.Height, 600);
  const TColour Box = ColourAt(Picture, BoxX, MiddleY), Ball = ColourAt(Picture, BallX, MiddleY),
                Rock = ColourAt(Picture, RockX, MiddleY);
  EXPECT_TRUE(Box.R > 150 && Box.R > Box.G && Box.G > Box.B) << "box " << Box;
  EXPECT_TRUE(Ball.B > 150 && Ball.B > Ball.G && Ball.G > Ball.R) << "ball " << Ball;
  EXPECT_TRUE(Rock.G > 150 && Rock.G > Rock.R && Rock.R > Rock.B) << "rock " << Rock;
  for (const auto& [X, Y] : {std::pair{5, 5}, {794, 594}, {(BoxX + BallX) / 2 + 10, MiddleY}, {BallX, 500}}) {
    const TColour Background = ColourAt(Picture, X, Y);
    EXPECT_TRUE(Background.R < 10 && Background.G < 10 && Background.B < 10) << X << ", " << Y << ' ' << Background;
  }
  // The box's faces meet the light at different angles.
  const TColour Top = ColourAt(Picture, BoxX, MiddleY - 50), Side = ColourAt(Picture, BoxX + 50, MiddleY);
  EXPECT_NE(Top, Side);
}

TEST(ShapesExample, RendersHeadlessWithTheBoxAndTheRockTurning) {
  const test::TTemporaryDirectory Directory;
  const test::TProgramResult Run = test::RunProgram(
      {QuorPath, "render", ExamplePath, "--frames", "60", "--every", "30", "--out", Directory.File("shot-%d.png")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::optional<TRgbImage> Half = test::ReadPngFile(Directory.File("shot-30.png"));
  const std::optional<TRgbImage> Second = test::ReadPngFile(Directory.File("shot-60.png"));
  ASSERT_TRUE(Half && Second);
  ExpectTheThreeShapes(*Half);
  ExpectTheThreeShapes(*Second);
  EXPECT_FALSE(SameArea(*Half, *Second, BoxX, BoxHalfSize)) << "the box turns";
  EXPECT_FALSE(SameArea(*Half, *Second, RockX, BoxHalfSize)) << "the rock turns";
  EXPECT_TRUE(SameArea(*Half, *Second, BallX, BoxHalfSize)) << "the ball stays as it is";
}

TEST(ShapesExample, PlaysInThePlayersWindow) {
  const test::TTemporaryDirectory Directory;
  const std::string Game = Directory.File("shapes");
  const test::TProgramResult Build = test::RunProgram({QuorPath, "build", ExamplePath, "-o", Game});
  ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;
  const std::unique_ptr<test::TVirtualDisplay> Display = test::TVirtualDisplay::Start();
  if (!Display) {
    if (!HasFailure()) GTEST_SKIP() << "Xvfb is not installed";
    return;
  }
  test::TWindowedGame Player(*Display, {Game, "-s"});
  ASSERT_TRUE(Player.FindWindow("Shapes"));
  // The first frame follows the window's appearance, after a time that depends on the machine's
  // load: wait until the box is shown.
  std::optional<TRgbImage> Picture;
  for (int Attempt = 0; Attempt < 300; ++Attempt) {
    Picture = test::CaptureXWindow(Player.Window(), Player.Environment());
    if (!Picture || ColourAt(*Picture, BoxX, MiddleY).R != 0) break;
    test::RunProgram({"sleep", "0.1"});
  }
  if (!Picture) GTEST_SKIP() << "xwd could not capture the window";
  ExpectTheThreeShapes(*Picture);
  Player.EndWithEscape();
}

} // namespace
} // namespace quor
