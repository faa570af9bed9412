// Test helper: Windows programs run under Wine in a prefix of their own, on a virtual X display.
#pragma once

#include "tests/support/child_process.h"
#include "tests/support/virtual_display.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::test {

// The Windows player the build cross-compiles (none without mingw-w64).
const std::string WindowsPlayerPath = QUOR_BUILD_DIR "/windows/quor-player.exe";

class TWineSession {
public:
  // A fresh prefix, made with Wine's own tools, and a display; none (with Why saying what is
  // missing) when there is no Windows player, no Wine or no Xvfb. A prefix that cannot be made is
  // a test failure (none too).
  static std::unique_ptr<TWineSession> Start(std::string& Why);
  ~TWineSession();
  TWineSession(const TWineSession&) = delete;
  TWineSession& operator=(const TWineSession&) = delete;

  // The environment Windows programs run in: the prefix, the display, a HOME whose ALSA
  // configuration offers a null sound device (an audio endpoint without a sound card), no debug output.
  const std::vector<std::string>& Environment() const { return Variables; }
  // Runs Program (a Windows executable) with Arguments to its end.
  TProgramResult Run(const std::string& Program, const std::vector<std::string>& Arguments,
                     double TimeoutSeconds = 120) const;
  // A file in the session's own temporary directory.
  std::string File(const std::string& Name) const { return Directory.File(Name); }

private:
  TWineSession() = default;
  TTemporaryDirectory Directory;
  std::unique_ptr<TVirtualDisplay> Display;
  std::vector<std::string> Variables;
};

} // namespace quor::test

// In a test body: a fresh Wine session named Session, or the test skipped (saying what is missing)
// when it cannot run here, or ended when making the prefix failed.
#define START_WINE_SESSION(Session)                                                            \
  std::string WhyNot;                                                                          \
  const std::unique_ptr<quor::test::TWineSession> Session = quor::test::TWineSession::Start(WhyNot); \
  if (!Session) {                                                                              \
    if (!HasFailure()) GTEST_SKIP() << WhyNot;                                                 \
    return;                                                                                    \
  }
