// A game in its real window: started on the virtual display and steered with xdotool.
#include "tests/support/windowed_game.h"

#include <gtest/gtest.h>

namespace quor::test {
namespace {

// Runs a game on a virtual X display and steers it from outside with xdotool, which gets the same
// environment as the game. FindWindow has to succeed before Press or EndWithEscape, since it
// stores the window id they use.
std::vector<std::string> OnDisplay(const TVirtualDisplay& Display, std::vector<std::string> Environment) {
  Environment.insert(Environment.begin(), {"DISPLAY=" + Display.Name(), "SDL_VIDEODRIVER=x11"});
  return Environment;
}

} // namespace

// DisplayEnvironment is declared before Player, so it is ready when the child process starts with
// it.
TWindowedGame::TWindowedGame(const TVirtualDisplay& Display, const std::vector<std::string>& CommandLine,
                             const std::vector<std::string>& Environment, const std::string& ErrorsPath)
    : DisplayEnvironment(OnDisplay(Display, Environment)), Player(CommandLine, DisplayEnvironment, "", ErrorsPath) {}

bool TWindowedGame::FindWindow(const std::string& Caption) {
  const TProgramResult Search =
      RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + Caption + "$"}, DisplayEnvironment, 60);
  EXPECT_EQ(Search.ExitStatus, 0) << "no window captioned " << Caption << ": " << Search.Errors;
  // xdotool prints one id per line and the first is kept; without a newline, find gives npos and
  // substr takes the whole output.
  WindowId = Search.Output.substr(0, Search.Output.find('\n'));
  return Search.ExitStatus == 0;
}

void TWindowedGame::Press(const std::string& Keys) {
  // The key command names no window and goes to the focused one, so the focus must be set before
  // it.
  EXPECT_EQ(RunProgram({"xdotool", "mousemove", "--window", WindowId, "400", "300"}, DisplayEnvironment).ExitStatus, 0);
  EXPECT_EQ(RunProgram({"xdotool", "windowfocus", WindowId}, DisplayEnvironment).ExitStatus, 0);
  EXPECT_EQ(RunProgram({"xdotool", "key", Keys}, DisplayEnvironment).ExitStatus, 0);
}

void TWindowedGame::EndWithEscape() {
  Press("Escape");
  // An optional without a value is unequal to 0, so it fails the test as well.
  EXPECT_EQ(Player.WaitForExit(60), 0) << "Escape ends the game";
}

} // namespace quor::test
