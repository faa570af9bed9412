// The tutorial's steps as quor render pictures them: each step builds, runs headless and shows what
// it adds (the paddle, its move, a ball caught, the score bar, the title state, the sounds, the text).
#include "tests/support/child_process.h"
#include "tests/support/picture_area.h"
#include "tests/support/sound_capture.h"

#include <gtest/gtest.h>

namespace quor::test {
namespace {

const std::string Quor = QUOR_BUILD_DIR "/quor";

std::string Step(const std::string& Name) { return QUOR_SOURCE_DIR "/examples/tutorial/" + Name; }

// The last of Frames frames of the step at 60 frames a second, with quor render's extra arguments.
TRgbImage Picture(const std::string& Name, int Frames, const std::vector<std::string>& Extra = {}) {
  const TTemporaryDirectory Directory;
  std::vector<std::string> CommandLine = {Quor, "render", Step(Name), "--frames", std::to_string(Frames),
                                          "--out", Directory.File("shot.png")};
  CommandLine.insert(CommandLine.end(), Extra.begin(), Extra.end());
  const TProgramResult Run = RunProgram(CommandLine);
  EXPECT_EQ(Run.ExitStatus, 0) << Name << "\n" << Run.Errors;
  std::optional<TRgbImage> Shot = ReadPngFile(Directory.File("shot.png"));
  EXPECT_TRUE(Shot) << Name;
  return Shot ? std::move(*Shot) : TRgbImage{};
}

bool Blue(int R, int, int B) { return B > 120 && B > R + 60; }
bool Yellow(int R, int G, int B) { return R > 150 && G > 120 && B < 90; }
bool Green(int R, int G, int B) { return G > 150 && R < 120 && B < 150; }
bool White(int R, int G, int B) { return R > 200 && G > 200 && B > 200; }

// The paddle rests at the bottom centre (y -3.5: about pixel row 553); the first ball drops at x 0.
const TPictureArea Middle{330, 535, 470, 575}, RightOfMiddle{560, 535, 700, 575}, BelowPaddle{340, 578, 460, 600},
    Window{0, 0, 800, 600};

// Each step is clean under quor check --strict: EveryExampleIsCleanWithStrict covers examples/.
TEST(Tutorial, TheModelStandsAndTheKeysMoveIt) {
  EXPECT_GT(CountPixels(Picture("01_model.xml", 1), Middle, Blue), 4000) << "the paddle";
  const TRgbImage Moved = Picture("02_keys.xml", 60, {"--key", "1-31:right"});
  EXPECT_GT(CountPixels(Moved, RightOfMiddle, Blue), 4000) << "half a second at 6 units a second";
  EXPECT_LT(CountPixels(Moved, {330, 535, 400, 575}, Blue), 100);
}

TEST(Tutorial, TheBallFallsAndIsCaught) {
  EXPECT_GT(CountPixels(Picture("03_collision.xml", 60), {360, 150, 440, 230}, Yellow), 1000) << "the first ball";
  // Uncaught, the first ball would lie just below the paddle at frame 170.
  EXPECT_EQ(CountPixels(Picture("03_collision.xml", 170), BelowPaddle, Yellow), 0) << "caught and removed";
  const TRgbImage Scored = Picture("04_score.xml", 170);
  EXPECT_GT(CountPixels(Scored, {0, 10, 60, 40}, Green), 200) << "the bar of one ball";
  EXPECT_EQ(CountPixels(Picture("04_score.xml", 100), {0, 10, 60, 40}, Green), 0) << "no bar before the catch";
}

TEST(Tutorial, NothingDropsUntilSpaceStartsTheGame) {
  EXPECT_EQ(CountPixels(Picture("05_states.xml", 120), Window, Yellow), 0) << "the title state";
  EXPECT_GT(CountPixels(Picture("05_states.xml", 120, {"--key", "10-12:space"}), Window, Yellow), 1000);
}

// Space at frame 10 starts play at 0.18 s; the first ball drops at 0.7 s and meets the paddle about
// 2.5 s later.
TEST(Tutorial, TheCatchBlips) {
  const TTemporaryDirectory Directory;
  const std::string Wav = Directory.File("catch.wav");
  const TProgramResult Run =
      RunProgram({Quor, "render", Step("06_sound.xml"), "--frames", "240", "--key", "10-12:space", "--audio", Wav});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::string Bytes = ReadTextFile(Wav);
  ASSERT_GT(Bytes.size(), 44u);
  const std::vector<std::int16_t> Samples = CaptureSamples(Bytes);
  EXPECT_EQ(CapturePeak(Samples, 0, 3.0), 0);
  EXPECT_GT(CapturePeak(Samples, 3.0, 3.6), 3000) << "the blip of the catch";
}

TEST(Tutorial, TheTitleShowsUntilSpaceAndThenTheScore) {
  const TPictureArea Title{60, 240, 740, 300}, Score{540, 10, 760, 45};
  const TRgbImage Waiting = Picture("07_text.xml", 60);
  EXPECT_GT(CountPixels(Waiting, Title, Yellow), 2000) << "PRESS SPACE";
  EXPECT_GT(CountPixels(Waiting, Score, White), 100) << "SCORE 0";
  const TRgbImage Playing = Picture("07_text.xml", 60, {"--key", "10-12:space"});
  EXPECT_LT(CountPixels(Playing, Title, Yellow), 50) << "the title is hidden while playing";
  EXPECT_GT(CountPixels(Playing, Score, White), 100);
}

} // namespace
} // namespace quor::test
