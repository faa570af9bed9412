// A key held while the Windows player's window loses the focus does not stay down once it is released elsewhere.
#include "tests/support/child_process.h"
#include "tests/support/key_lamp_project.h"
#include "tests/support/x_window_capture.h"
#include "tests/windows_player/wine_session.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

namespace quor {
namespace {

// The window's first X id that xdotool finds by Name, or empty after the timeout.
std::string FindWindow(const std::string& Name, const std::vector<std::string>& Environment) {
  const test::TProgramResult Search =
      test::RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", Name}, Environment, 90);
  return Search.ExitStatus == 0 ? Search.Output.substr(0, Search.Output.find('\n')) : "";
}

void Focus(const std::string& Window, const std::vector<std::string>& Environment) {
  EXPECT_EQ(test::RunProgram({"xdotool", "windowfocus", "--sync", Window}, Environment, 30).ExitStatus, 0);
}

// Waits up to about 10 s for the centre of Window to be lit (or dark); whether it came.
bool WaitForLamp(const std::string& Window, const std::vector<std::string>& Environment, bool Lit) {
  for (int Tries = 0; Tries < 100; ++Tries) {
    if (const std::optional<TRgbImage> Picture = test::CaptureXWindow(Window, Environment)) {
      const std::size_t Centre = (static_cast<std::size_t>(Picture->Height / 2) * Picture->Width + Picture->Width / 2) * 3;
      if ((Picture->Pixels[Centre] > 128) == Lit) return true;
    }
    test::RunProgram({"sleep", "0.1"});
  }
  return false;
}

TEST(WindowsFocus, AKeyReleasedInAnotherWindowIsUpWhenTheFocusComesBack) {
  START_WINE_SESSION(Wine);
  if (!test::ProgramAvailable("xmessage")) GTEST_SKIP() << "xmessage is not installed";
  const std::string Source = Wine->File("lamp.xml"), Game = Wine->File("lamp.exe");
  std::ofstream(Source) << test::KeyLampProject;
  const test::TProgramResult Build = test::RunProgram({QUOR_BUILD_DIR "/quor", "build", "--windows", Source, "-o", Game});
  ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;
  const std::vector<std::string>& Environment = Wine->Environment();
  test::TChildProcess Player({"wine", Game, "-s"}, Environment, "", Wine->File("errors.txt"));
  test::TChildProcess Other({"xmessage", "-name", "elsewhere", "-title", "Elsewhere", "another window"}, Environment);
  const std::string Window = FindWindow("^Key Lamp$", Environment), Elsewhere = FindWindow("^Elsewhere$", Environment);
  ASSERT_FALSE(Window.empty()) << test::ReadTextFile(Wine->File("errors.txt"));
  ASSERT_FALSE(Elsewhere.empty());

  Focus(Window, Environment);
  EXPECT_EQ(test::RunProgram({"xdotool", "keydown", "a"}, Environment, 30).ExitStatus, 0);
  ASSERT_TRUE(WaitForLamp(Window, Environment, true)) << "A held down lights the window";
  Focus(Elsewhere, Environment);
  EXPECT_EQ(test::RunProgram({"xdotool", "keyup", "a"}, Environment, 30).ExitStatus, 0);
  // Without a window manager, Wine takes the focus back on a click.
  EXPECT_EQ(test::RunProgram({"xdotool", "mousemove", "--window", Window, "400", "300", "click", "1"}, Environment, 30).ExitStatus, 0);
  Focus(Window, Environment);
  EXPECT_TRUE(WaitForLamp(Window, Environment, false)) << "A stayed down after its release went elsewhere";
  // The keys reach the game again.
  EXPECT_EQ(test::RunProgram({"xdotool", "keydown", "a"}, Environment, 30).ExitStatus, 0);
  EXPECT_TRUE(WaitForLamp(Window, Environment, true));
  EXPECT_EQ(test::RunProgram({"xdotool", "keyup", "a"}, Environment, 30).ExitStatus, 0);
  EXPECT_TRUE(WaitForLamp(Window, Environment, false));
  Player.Signal(SIGTERM);
  EXPECT_EQ(Player.WaitForExit(60), 143);
}

} // namespace
} // namespace quor
