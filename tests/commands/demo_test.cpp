// The demo game, written by hand in the text format: it builds, plays, opens its window and round-trips.
#include "tests/support/child_process.h"
#include "tests/support/virtual_display.h"
#include "tests/support/windowed_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quor::test {
namespace {

using ::testing::HasSubstr;

// Takes the example game through the tool as a player or author would: built and dumped, rendered
// with scripted keys, and played in a window on a virtual display. The last test runs the demo
// script itself, with small shell scripts in place of the slow or intrusive steps, and reads from
// their log what was asked of cmake.
const std::string Quor = QUOR_BUILD_DIR "/quor";
const std::string Demo = QUOR_SOURCE_DIR "/examples/demo.xml";

void WriteScript(const std::string& Path, const std::string& Body) {
  std::ofstream(Path) << "#!/bin/sh\n" << Body;
  // The stream above is already closed here; without the execute permission the script could not
  // be started by name.
  std::filesystem::permissions(Path, std::filesystem::perms::owner_all);
}

TEST(Demo, BuildsAndComesBackFromDumpAsTheSameData) {
  const TTemporaryDirectory Directory;
  const std::string Data = Directory.File("demo.data"), Game = Directory.File("demo"), Dump = Directory.File("dump.xml"),
                    Again = Directory.File("again.data");
  ASSERT_EQ(RunProgram({Quor, "build", Demo, "-o", Game}).ExitStatus, 0);
  ASSERT_EQ(RunProgram({Quor, "build", "--data-only", Demo, "-o", Data}).ExitStatus, 0);
  ASSERT_EQ(RunProgram({Quor, "dump", Game, "-o", Dump}).ExitStatus, 0);
  ASSERT_EQ(RunProgram({Quor, "build", "--data-only", Dump, "-o", Again}).ExitStatus, 0);
  // The first data came from the handwritten source and the second from the dump of the packed
  // game, so equal bytes mean the dump lost nothing that the data holds.
  EXPECT_EQ(ReadTextFile(Again), ReadTextFile(Data));
  EXPECT_THAT(ReadTextFile(Dump), Not(HasSubstr("<ExpJump")));  // all of its code reads as source
}

TEST(Demo, TheShipSteersAndRocksThatGetPastScore) {
  const TProgramResult Run = RunProgram({Quor, "render", Demo, "--frames", "240", "--key", "1-60:left", "--watch",
                                         "Ship.Position.X", "--watch", "Score"},
                                        {"SDL_VIDEODRIVER=offscreen"});
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  std::istringstream Rows(Run.Output);
  std::string Row, Last;
  while (std::getline(Rows, Row)) Last = Row;
  // The columns are frame, time and the watched values in the order given, so at frame 60 one
  // second has passed, the ship is at -4.5 and Score is 0.
  EXPECT_THAT(Run.Output, HasSubstr("\n60,1,-4.5,0\n"));  // held left to the edge
  ASSERT_THAT(Last, ::testing::StartsWith("240,4,-4.5,"));
  // Score is the last column, so what follows the last comma is its value alone.
  EXPECT_GT(std::stof(Last.substr(Last.rfind(',') + 1)), 0);
}

TEST(Demo, PlaysInAWindowUntilEscape) {
  const std::unique_ptr<TVirtualDisplay> Display = TVirtualDisplay::Start();
  if (!Display) {
    // Skips only when starting the display recorded no failure; otherwise that failure stands as
    // the result.
    if (!HasFailure()) GTEST_SKIP() << "Xvfb is not installed";
    return;
  }
  const TTemporaryDirectory Directory;
  const std::string Game = Directory.File("quor-dodge");
  ASSERT_EQ(RunProgram({Quor, "build", Demo, "-o", Game}).ExitStatus, 0);
  TWindowedGame Player(*Display, {Game, "-s"});
  ASSERT_TRUE(Player.FindWindow("Quor Dodge"));
  // An empty result means the game was still running when the wait ended.
  EXPECT_EQ(Player.WaitForExit(0.5), std::nullopt) << "the game goes on while no key is touched";
  Player.EndWithEscape();
}

// The demo command with stand-ins for install-deps and cmake, whose build step fails so that
// nothing plays: it asks for the tool and the players its exports need (quor-and-players), not the
// tests and benchmarks.
TEST(Demo, TheDemoCommandBuildsTheToolAndThePlayersAlone) {
  const TTemporaryDirectory Directory;
  const std::string Scripts = Directory.File("scripts"), StandIns = Directory.File("stand-ins");
  std::filesystem::create_directories(Scripts);
  std::filesystem::create_directories(StandIns);
  for (const std::string Script : {"demo", "build"})
    std::filesystem::copy_file(QUOR_SOURCE_DIR "/scripts/" + Script, Scripts + "/" + Script);
  WriteScript(Scripts + "/install-deps", "exit 0\n");
  // The last command sets the script's exit status: the bracket test succeeds for a configure call
  // and fails when the first argument is --build. The call is logged before that, so the failing
  // one is recorded too.
  WriteScript(StandIns + "/cmake", "echo \"$*\" >> " + Directory.File("calls") + "\n[ \"$1\" != --build ]\n");
  const TProgramResult Run =
      RunProgram({"env", "PATH=" + StandIns + ":" + std::getenv("PATH"), "JOBS=2", Scripts + "/demo"});
  EXPECT_NE(Run.ExitStatus, 0) << Run.Errors;
  std::istringstream Calls(ReadTextFile(Directory.File("calls")));
  std::string Call, Build;
  while (std::getline(Calls, Call))
    if (Call.starts_with("--build")) Build = Call;
  // The 2 comes from JOBS in the environment above.
  EXPECT_EQ(Build, "--build build -j 2 --target quor-and-players") << Run.Errors;
}

} // namespace
} // namespace quor::test
