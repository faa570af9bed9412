// quor-player as its users meet it: a game packed into a copy of it, run in a real window under Xvfb.
#include "app/quor_application.h"
#include "core/component_manager.h"
#include "core/project_writer.h"
#include "core/quor_parent_component.h"
#include "core/text_pool.h"
#include "platform/platform.h"
#include "tests/support/child_process.h"
#include "tests/support/virtual_display.h"
#include "tests/support/windowed_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quor {
namespace {

using ::testing::HasSubstr;

const std::string PlayerPath = QUOR_BUILD_DIR "/quor-player";

// Packs a project whose root holds an application captioned Caption (or, with none, no
// application at all) into a copy of the player at Path.
void MakeGame(const std::string& Path, const char* Caption, bool WithApplication = true) {
  std::unique_ptr<TQuorParentComponent> Root(CreateComponent<TQuorParentComponent>());
  CreateComponent<TQuorParentComponent>(&Root->Children);
  if (WithApplication) CreateComponent<TQuorApplication>(&Root->Children)->Caption = Caption ? InternText(Caption) : nullptr;
  const std::vector<std::uint8_t> Game = PackProject(Platform().ReadWholeFile(PlayerPath), WriteProjectData(*Root));
  std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Game.data()), static_cast<std::streamsize>(Game.size()));
  std::filesystem::permissions(Path, std::filesystem::perms::owner_all);
}

TEST(Player, OpensTheCaptionedWindowAndEndsWhenEscapeIsReleased) {
  const struct {
    int ScreenWidth, ScreenHeight;
    std::vector<std::string> Flags;
    int X, Y;
  } Cases[] = {
      {1280, 1024, {}, 240, 212},  // centred
      {800, 600, {"-f"}, 0, 0},    // full screen
  };
  const test::TTemporaryDirectory Directory;
  // Kept in a folder whose name holds "-f": only the arguments ask for full screen.
  std::filesystem::create_directory(Directory.File("my-fun"));
  const std::string Game = Directory.File("my-fun/space-race");
  MakeGame(Game, "Space Race");
  for (const auto& Case : Cases) {
    SCOPED_TRACE(::testing::PrintToString(Case.Flags));
    const std::unique_ptr<test::TVirtualDisplay> Display = test::TVirtualDisplay::Start(Case.ScreenWidth, Case.ScreenHeight);
    if (!Display) {
      if (!HasFailure()) GTEST_SKIP() << "Xvfb is not installed";
      return;
    }
    std::vector<std::string> CommandLine = {Game};
    CommandLine.insert(CommandLine.end(), Case.Flags.begin(), Case.Flags.end());
    test::TWindowedGame Player(*Display, CommandLine);
    ASSERT_TRUE(Player.FindWindow("Space Race"));
    const test::TProgramResult Info = test::RunProgram({"xwininfo", "-id", Player.Window()}, Player.Environment());
    EXPECT_THAT(Info.Output, HasSubstr("\"Space Race\""));
    EXPECT_THAT(Info.Output, HasSubstr("Width: 800\n"));
    EXPECT_THAT(Info.Output, HasSubstr("Height: 600\n"));
    EXPECT_THAT(Info.Output, HasSubstr("Absolute upper-left X:  " + std::to_string(Case.X) + "\n"));
    EXPECT_THAT(Info.Output, HasSubstr("Absolute upper-left Y:  " + std::to_string(Case.Y) + "\n"));

    EXPECT_EQ(Player.WaitForExit(0.2), std::nullopt) << "frames go on while no key is touched";
    Player.EndWithEscape();
  }
}

TEST(Player, WithoutAGameOrAnApplicationItExplainsAndFails) {
  const test::TTemporaryDirectory Directory;
  MakeGame(Directory.File("empty"), nullptr, false);
  const struct {
    std::string Program, Message;
  } Cases[] = {
      {PlayerPath, "has no game inside. Make one with: quor build"},
      {Directory.File("empty"), "The project has no application"},
  };
  for (const auto& Case : Cases) {
    const test::TProgramResult Result = test::RunProgram({Case.Program});
    EXPECT_EQ(Result.ExitStatus, 1) << Case.Program;
    EXPECT_THAT(Result.Errors, HasSubstr(Case.Message));
  }
}

// Instead of running unseen on SDL's offscreen driver (a window no key reaches), the game and quor
// run end at once with one line that names the missing display; no message box is tried.
TEST(Player, WithoutADisplayItSaysWhichIsMissingAndEnds) {
  const test::TTemporaryDirectory Directory;
  const std::string Game = Directory.File("game"), Source = Directory.File("game.xml");
  MakeGame(Game, "Unseen");
  std::ofstream(Source) << "<Project><Application/></Project>\n";
  const struct {
    std::vector<std::string> CommandLine;
    std::string Display, Reason;
  } Cases[] = {
      // Empty values count as unset.
      {{Game}, "", "DISPLAY and WAYLAND_DISPLAY are not set"},
      {{QUOR_BUILD_DIR "/quor", "run", Source}, "", "DISPLAY and WAYLAND_DISPLAY are not set"},
      {{Game}, ":4242", "the display :4242 (DISPLAY) does not answer"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.CommandLine[0] + " " + Case.Display);
    const test::TProgramResult Result =
        test::RunProgram(Case.CommandLine, {"SDL_VIDEODRIVER=", "DISPLAY=" + Case.Display, "WAYLAND_DISPLAY="}, 30);
    EXPECT_EQ(Result.ExitStatus, 1);
    EXPECT_EQ(Result.Errors, "QUOR Error: No display to open the window on: " + Case.Reason +
                                 ". quor render runs a game without a display.\n");
  }
}

// The address and thread sanitizers reserve terabytes of shadow address space at start: neither can
// run under a small address-space limit.
#if !defined(QUOR_ADDRESS_SANITIZER) && !defined(QUOR_THREAD_SANITIZER)
// A bitmap of 16384 x 16384 float pixels needs 4 GiB: under a 2 GiB limit the player says so and
// fails instead of aborting on the failed allocation. Without sound ("-s"): under that limit the
// sound device's threads may not start.
TEST(Player, ProjectDataAskingForMoreMemoryThanThereIsEndsWithAMessage) {
  const test::TTemporaryDirectory Directory;
  const std::string Source = Directory.File("huge.xml"), Game = Directory.File("huge");
  std::ofstream(Source) << R"(<Project>
    <Bitmap Width="9" Height="9"><Producers><BitmapExpression Expression="this.Color.R = 1;"/></Producers></Bitmap>
    <Application/>
  </Project>)";
  ASSERT_EQ(test::RunProgram({QUOR_BUILD_DIR "/quor", "build", Source, "-o", Game}).ExitStatus, 0);
  const test::TProgramResult Result =
      test::RunProgram({"sh", "-c", "ulimit -v 2000000 && exec \"$0\" -s", Game},
                       {"SDL_VIDEODRIVER=offscreen", "LP_NUM_THREADS=0"});  // Mesa's own threads fail by themselves otherwise
  EXPECT_EQ(Result.ExitStatus, 1);
  EXPECT_THAT(Result.Errors, HasSubstr("QUOR Error: Out of memory"));
}
#endif

} // namespace
} // namespace quor
