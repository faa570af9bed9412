// Test helper: a virtual X display, for the tests that show the player's real window.
#pragma once

#include "tests/support/child_process.h"

#include <memory>
#include <string>

namespace quor::test {

// An X server of its own (Xvfb) on a display number it picks itself.
class TVirtualDisplay {
public:
  // None when Xvfb is not installed; a server that does not come up is a test failure (none too).
  static std::unique_ptr<TVirtualDisplay> Start(int ScreenWidth = 1280, int ScreenHeight = 1024);
  // ":N", for DISPLAY.
  const std::string& Name() const { return DisplayName; }

private:
  TVirtualDisplay() = default;
  TTemporaryDirectory Directory;
  std::unique_ptr<TChildProcess> Server;
  std::string DisplayName;
};

} // namespace quor::test
