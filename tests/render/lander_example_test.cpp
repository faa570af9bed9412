// The lander example as quor render flies it: the exhaust comes and goes with the engine, a gentle
// touch-down on the pad scores, and a free fall crashes with a bang.
#include "tests/support/child_process.h"
#include "tests/support/picture_area.h"
#include "tests/support/sound_capture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace quor {
namespace {

const std::string QuorPath = QUOR_BUILD_DIR "/quor";
const std::string ExamplePath = QUOR_SOURCE_DIR "/examples/lander.xml";

// The watched columns of the last line of quor render's output.
std::vector<float> LastValues(const std::string& Output) {
  std::istringstream Cells(Output.substr(Output.rfind('\n', Output.size() - 2) + 1));
  std::vector<float> Values;
  std::string Cell;
  for (int Column = 0; std::getline(Cells, Cell, ','); ++Column)
    if (Column >= 2) Values.push_back(std::stof(Cell));
  return Values;
}

const test::TPictureArea Sky{0, 70, 800, 500};  // between the HUD and the ground with its yellow pad
bool Flame(int R, int G, int B) { return R > 200 && G > 100 && B < 150; }

TEST(LanderExample, TheExhaustFollowsTheEngineAndAGentleTouchDownOnThePadScores) {
  // Drift right to the pad, brake with the left jet, and slow the fall with three burns.
  const test::TTemporaryDirectory Directory;
  const test::TProgramResult Run = test::RunProgram(
      {QuorPath, "render", ExamplePath, "--frames", "460", "--every", "100", "--key", "1-52:right", "--key",
       "228-275:left", "--key", "89-142:up", "--key", "176-210:up", "--key", "320-384:up", "--watch", "Landings.Value",
       "--watch", "Crashes.Value", "--watch", "Score.Value", "--out", Directory.File("shot-%d.png")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::vector<float> Last = LastValues(Run.Output);
  ASSERT_EQ(Last.size(), 3u);
  EXPECT_EQ(Last[0], 1) << "landed";
  EXPECT_EQ(Last[1], 0) << "no crash";
  EXPECT_GT(Last[2], 50) << "50 and the fuel left";

  const std::optional<TRgbImage> Burning = test::ReadPngFile(Directory.File("shot-100.png"));
  const std::optional<TRgbImage> Coasting = test::ReadPngFile(Directory.File("shot-300.png"));
  const std::optional<TRgbImage> Landed = test::ReadPngFile(Directory.File("shot-400.png"));
  ASSERT_TRUE(Burning && Coasting && Landed);
  EXPECT_GT(test::CountPixels(*Burning, Sky, Flame), 150) << "the main engine's flame";
  EXPECT_LT(test::CountPixels(*Coasting, Sky, Flame), 50) << "no flame while the engine is off";
  EXPECT_GT(test::CountPixels(*Landed, {0, 150, 800, 260}, [](int R, int G, int B) { return R > 200 && G > 180 && B < 120; }),
            2000)
      << "LANDED";
}

TEST(LanderExample, AFreeFallCrashesWithABang) {
  const test::TTemporaryDirectory Directory;
  const std::string Wav = Directory.File("lander.wav");
  const test::TProgramResult Run =
      test::RunProgram({QuorPath, "render", ExamplePath, "--frames", "200", "--every", "200", "--watch",
                        "Landings.Value", "--watch", "Crashes.Value", "--audio", Wav, "--out", Directory.File("shot-%d.png")});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::vector<float> Last = LastValues(Run.Output);
  ASSERT_EQ(Last.size(), 2u);
  EXPECT_EQ(Last[0], 0);
  EXPECT_EQ(Last[1], 1) << "crashed";
  // The lander falls for 2.75 seconds: the engine never fires, so all is silent until the crash.
  const std::vector<std::int16_t> Samples = test::CaptureSamples(test::ReadTextFile(Wav));
  EXPECT_EQ(test::CapturePeak(Samples, 0, 2.7), 0);
  EXPECT_GT(test::CapturePeak(Samples, 2.8, 3.2), 1000) << "the bang";
  const std::optional<TRgbImage> Crashed = test::ReadPngFile(Directory.File("shot-200.png"));
  ASSERT_TRUE(Crashed);
  EXPECT_GT(test::CountPixels(*Crashed, {0, 150, 800, 260}, [](int R, int G, int B) { return R > 200 && G < 140 && B < 100; }),
            2000)
      << "CRASHED";
}

} // namespace
} // namespace quor
