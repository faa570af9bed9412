// Test helper: a game played in its real window on a virtual display, found by caption and ended with Escape.
#pragma once

#include "tests/support/child_process.h"
#include "tests/support/virtual_display.h"

#include <optional>
#include <string>
#include <vector>

namespace quor::test {

class TWindowedGame {
public:
  // Starts CommandLine on Display through SDL's X11 driver, with Environment added; its standard
  // error goes to the file ErrorsPath names (none: inherited).
  TWindowedGame(const TVirtualDisplay& Display, const std::vector<std::string>& CommandLine,
                const std::vector<std::string>& Environment = {}, const std::string& ErrorsPath = "");

  // Waits up to 60 s for the game's visible window captioned Caption; a test failure when none came.
  bool FindWindow(const std::string& Caption);
  // The window xdotool found, and the environment that reaches the display, for other X tools.
  const std::string& Window() const { return WindowId; }
  const std::vector<std::string>& Environment() const { return DisplayEnvironment; }

  // With the pointer over the window and the focus on it, so that keys go to the game, presses
  // Keys (xdotool names).
  void Press(const std::string& Keys);
  // Presses Escape and expects the game to end by itself, with status 0.
  void EndWithEscape();
  std::optional<int> WaitForExit(double TimeoutSeconds) { return Player.WaitForExit(TimeoutSeconds); }

private:
  const std::vector<std::string> DisplayEnvironment;
  TChildProcess Player;
  std::string WindowId;
};

} // namespace quor::test
