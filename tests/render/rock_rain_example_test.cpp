// The arcade example as quor render plays it: a game with score, lives, a crystal, the game over,
// the best score kept, a restart with R, and its music and effects.
#include "tests/support/child_process.h"
#include "tests/support/picture_area.h"
#include "tests/support/sound_capture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quor {
namespace {

const std::string QuorPath = QUOR_BUILD_DIR "/quor";
const std::string ExamplePath = QUOR_SOURCE_DIR "/examples/rock_rain.xml";

struct TFrameValues {
  float Score, Lives, Best;
};

// The watched columns of quor render's output, one entry per frame.
std::vector<TFrameValues> FrameValues(const std::string& Output) {
  std::vector<TFrameValues> Frames;
  std::istringstream Lines(Output);
  std::string Line;
  std::getline(Lines, Line);  // the header
  while (std::getline(Lines, Line)) {
    std::istringstream Cells(Line);
    std::string Frame, Time, Score, Lives, Best;
    std::getline(Cells, Frame, ',');
    std::getline(Cells, Time, ',');
    std::getline(Cells, Score, ',');
    std::getline(Cells, Lives, ',');
    std::getline(Cells, Best, ',');
    Frames.push_back({std::stof(Score), std::stof(Lives), std::stof(Best)});
  }
  return Frames;
}

TEST(RockRainExample, PlaysAGameToItsEndKeepsTheBestScoreAndStartsAgain) {
  const test::TTemporaryDirectory Directory;
  const std::string Wav = Directory.File("rock_rain.wav");
  // Space starts the game at frame 10; the ship stands still until three rocks have hit it;
  // R starts a new game at frame 1300.
  const test::TProgramResult Run =
      test::RunProgram({QuorPath, "render", ExamplePath, "--frames", "1500", "--every", "600", "--key", "10-12:space",
                        "--key", "1300-1305:r", "--watch", "Score.Value", "--watch", "Lives.Value", "--watch",
                        "Best.Value", "--audio", Wav, "--out", Directory.File("shot-%d.png")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::vector<TFrameValues> Frames = FrameValues(Run.Output);
  ASSERT_EQ(Frames.size(), 1500u);

  std::size_t Over = 20;  // after the start
  while (Over < 1290 && Frames[Over].Lives > 0) ++Over;
  ASSERT_LT(Over, 1290u) << "three hits end the game";
  EXPECT_EQ(Frames[20].Lives, 3) << "three lives to start";
  EXPECT_GE(Frames[Over].Score, 10) << "a crystal was caught on the way";
  EXPECT_EQ(Frames[Over].Best, Frames[Over].Score) << "the best score so far";
  EXPECT_EQ(Frames[1290].Score, Frames[Over].Score) << "nothing scores after the game";
  EXPECT_EQ(Frames[1400].Lives, 3) << "R starts again";
  EXPECT_LT(Frames[1400].Score, Frames[Over].Score);
  EXPECT_EQ(Frames[1499].Best, Frames[Over].Best) << "the best score stays";

  const std::vector<std::int16_t> Samples = test::CaptureSamples(test::ReadTextFile(Wav));
  EXPECT_EQ(test::CapturePeak(Samples, 0, 0.15), 0) << "silence on the title screen";
  EXPECT_GT(test::CapturePeak(Samples, 1, 3), 2000) << "the music of the game";

  const std::optional<TRgbImage> Playing = test::ReadPngFile(Directory.File("shot-600.png"));
  const std::optional<TRgbImage> GameOver = test::ReadPngFile(Directory.File("shot-1200.png"));
  ASSERT_TRUE(Playing && GameOver);
  const test::TPictureArea Banner{0, 150, 800, 240}, Field{0, 60, 800, 600}, ScoreDigits{150, 5, 230, 40};
  const auto Yellow = [](int R, int G, int B) { return R > 200 && G > 150 && B < 100; };
  const auto Rock = [](int R, int G, int B) { return R > 120 && G > 60 && B < G && R > G + 30; };
  const auto White = [](int R, int G, int B) { return R > 200 && G > 200 && B > 200; };
  EXPECT_LT(test::CountPixels(*Playing, Banner, Yellow), 100) << "no banner while playing";
  EXPECT_GT(test::CountPixels(*Playing, Field, Rock), 2000) << "rocks fall";
  EXPECT_GT(test::CountPixels(*Playing, ScoreDigits, White), 30) << "the score";
  EXPECT_GT(test::CountPixels(*GameOver, Banner, Yellow), 3000) << "GAME OVER";
}

} // namespace
} // namespace quor
