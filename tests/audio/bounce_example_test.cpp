// The sound example: its capture holds silence, a zap on the key, bounces and the tune; it plays in a window.
#include "tests/support/child_process.h"
#include "tests/support/sound_capture.h"
#include "tests/support/virtual_display.h"
#include "tests/support/windowed_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace quor::test {
namespace {

const std::string Quor = QUOR_BUILD_DIR "/quor";
const std::string Bounce = QUOR_SOURCE_DIR "/examples/bounce.xml";

struct TCapture {
  std::vector<std::int16_t> Samples;  // interleaved stereo
  // The loudest sample between the two times, in seconds.
  int Peak(double From, double To) const { return CapturePeak(Samples, From, To); }
};

// 240 frames of 0.025 s: 551.25 sound frames each, so the counts are floor(i x 551.25).
TCapture Capture(const std::vector<std::string>& Keys) {
  const TTemporaryDirectory Directory;
  const std::string Wav = Directory.File("bounce.wav");
  std::vector<std::string> CommandLine = {Quor, "render", Bounce, "--frames", "240", "--dt", "0.025", "--audio", Wav};
  CommandLine.insert(CommandLine.end(), Keys.begin(), Keys.end());
  const TProgramResult Run = RunProgram(CommandLine);
  EXPECT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::string Bytes = ReadTextFile(Wav);
  TCapture Result;
  if (Bytes.size() < 44) return Result;
  EXPECT_EQ(Bytes.substr(0, 4), "RIFF");
  Result.Samples = CaptureSamples(Bytes);
  return Result;
}

TEST(BounceExample, TheCaptureIsSilentUntilTheTuneStartsAndTheKeyZaps) {
  const TCapture Quiet = Capture({});
  EXPECT_EQ(Quiet.Samples.size(), 2u * 132300) << "floor(240 x 551.25) frames";
  EXPECT_EQ(Quiet.Peak(0, 2.0), 0) << "the ball waits to be served and the tune has its intro";
  EXPECT_GT(Quiet.Peak(2.0, 2.5), 3000) << "the tune";
  EXPECT_GT(Quiet.Peak(4.0, 6.0), 3000);

  const TCapture Served = Capture({"--key", "20-22:space"});
  EXPECT_EQ(Served.Peak(0, 0.47), 0);
  EXPECT_GT(Served.Peak(0.47, 0.8), 3000) << "the zap of frame 20";
  EXPECT_LT(Served.Peak(1.7, 2.0), Served.Peak(0.47, 0.8) / 10) << "the zap and its echo fade";
  // Served at 2 units a second, the ball reaches the post at x 5 about 2.3 s after the serve.
  EXPECT_GT(Served.Peak(2.6, 2.9), Quiet.Peak(2.6, 2.9)) << "the bonk over the tune";
}

TEST(BounceExample, AudioAndNoSoundContradictEachOther) {
  const TProgramResult Run = RunProgram({Quor, "render", Bounce, "--audio", "x.wav", "--no-sound"});
  EXPECT_EQ(Run.ExitStatus, 1);
  EXPECT_THAT(Run.Errors, ::testing::HasSubstr("--audio and --no-sound contradict each other"));
}

// Games are packed into the player without symbols or debug information; where the player is built
// for size, the example ships as one file of at most 400 KiB, or 1 MiB where the player carries SDL2
// and the C++ library inside.
TEST(BounceExample, BuildsIntoASmallGame) {
  const TTemporaryDirectory Directory;
  const std::string Game = Directory.File("quor-bounce");
  ASSERT_EQ(RunProgram({Quor, "build", Bounce, "-o", Game}).ExitStatus, 0);
  const TProgramResult Sections = RunProgram({"readelf", "--sections", "--wide", Game});
  ASSERT_EQ(Sections.ExitStatus, 0) << Sections.Errors;
  EXPECT_THAT(Sections.Output, ::testing::Not(::testing::HasSubstr(".symtab")));
  EXPECT_THAT(Sections.Output, ::testing::Not(::testing::HasSubstr(".debug_")));
  if (QUOR_SMALL_PLAYER) {
    EXPECT_LE(std::filesystem::file_size(Game), (QUOR_PORTABLE_PLAYER ? 1024u : 400u) * 1024);
  }
}

// Builds the example, plays it in a window under Xvfb with Flags and the Environment added (the
// audio driver), presses Keys (xdotool names), checks that it goes on for a while, then ends it
// with Escape. Errors receives what the game wrote on standard error.
void PlayUntilEscape(const std::vector<std::string>& Flags, const std::vector<std::string>& AudioEnvironment,
                     const std::string& Keys, std::string& Errors) {
  const std::unique_ptr<TVirtualDisplay> Display = TVirtualDisplay::Start();
  if (!Display) {
    if (!::testing::Test::HasFailure()) GTEST_SKIP() << "Xvfb is not installed";
    return;
  }
  const TTemporaryDirectory Directory;
  const std::string Game = Directory.File("quor-bounce"), ErrorsFile = Directory.File("errors");
  ASSERT_EQ(RunProgram({Quor, "build", Bounce, "-o", Game}).ExitStatus, 0);
  std::vector<std::string> CommandLine = {Game};
  CommandLine.insert(CommandLine.end(), Flags.begin(), Flags.end());
  TWindowedGame Player(*Display, CommandLine, AudioEnvironment, ErrorsFile);
  ASSERT_TRUE(Player.FindWindow("Quor Bounce")) << ReadTextFile(ErrorsFile);
  Player.Press(Keys);
  EXPECT_EQ(Player.WaitForExit(2.5), std::nullopt) << "the game goes on";
  Player.EndWithEscape();
  Errors = ReadTextFile(ErrorsFile);
}

// Machines that run tests have no sound card: the device is SDL's dummy driver.
TEST(BounceExample, PlaysWithSoundInAWindowUntilEscape) {
  std::string Errors;
  PlayUntilEscape({}, {"SDL_AUDIODRIVER=dummy"}, "space", Errors);
  EXPECT_THAT(Errors, ::testing::Not(::testing::HasSubstr("sound")));
}

// Where no sound device opens, the game says why and plays on silently, as with "-s" (which
// never asks for a device, so says nothing).
TEST(BounceExample, PlaysWithoutSoundWhereNoSoundDeviceOpens) {
  const struct {
    std::vector<std::string> Flags, Environment;
    std::string Message;
  } Cases[] = {
      {{}, {"SDL_AUDIODRIVER=no-such-driver"},
       "coult not load dsound.dll: Audio target 'no-such-driver' not available (playing without sound)\n"},
      {{}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/nonexistent/quor/stream.raw"}, "dsound failed: "},
      {{"-s"}, {"SDL_AUDIODRIVER=no-such-driver"}, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Environment[0] + (Case.Flags.empty() ? "" : " -s"));
    std::string Errors;
    PlayUntilEscape(Case.Flags, Case.Environment, "space", Errors);
    if (Case.Message.empty()) {
      EXPECT_THAT(Errors, ::testing::Not(::testing::HasSubstr("sound")));
    } else {
      EXPECT_THAT(Errors, ::testing::HasSubstr(Case.Message));
      EXPECT_THAT(Errors, ::testing::HasSubstr(" (playing without sound)\n"));
      EXPECT_THAT(Errors, ::testing::Not(::testing::HasSubstr("QUOR Error")));
    }
  }
}

} // namespace
} // namespace quor::test
