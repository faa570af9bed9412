// Wine sessions for tests: a prefix made per session, a null ALSA device, the wine server stopped at the end.
#include "tests/windows_player/wine_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quor::test {

std::unique_ptr<TWineSession> TWineSession::Start(std::string& Why) {
  if (!std::filesystem::exists(WindowsPlayerPath)) {
    Why = "no Windows player (the build makes one when g++-mingw-w64-x86-64-posix is installed)";
    return nullptr;
  }
  if (!ProgramAvailable("wine") || !ProgramAvailable("wineboot")) {
    Why = "Wine is not installed";
    return nullptr;
  }
  std::unique_ptr<TWineSession> Session(new TWineSession);
  Session->Display = TVirtualDisplay::Start();
  if (!Session->Display) {
    Why = "Xvfb is not installed";
    return nullptr;
  }
  const std::string Home = Session->File("home");
  std::filesystem::create_directory(Home);
  std::ofstream(Home + "/.asoundrc") << "pcm.!default { type null }\n";
  Session->Variables = {"WINEPREFIX=" + Session->File("prefix"), "WINEDEBUG=-all", "HOME=" + Home,
                        "DISPLAY=" + Session->Display->Name(),
                        // No dialogs offering to install .NET or a browser engine into the prefix.
                        "WINEDLLOVERRIDES=mscoree,mshtml=", "WINEARCH=win64",
                        // Wine reads Unix file names in the locale's character set: names beyond
                        // ASCII need a UTF-8 locale, whatever the machine's is (often none at all).
                        "LC_ALL=C.UTF-8"};
  const TProgramResult Boot = RunProgram({"wineboot", "--init"}, Session->Variables, 180);
  if (Boot.ExitStatus != 0) {
    ADD_FAILURE() << "wineboot --init ended with " << Boot.ExitStatus << ": " << Boot.Errors;
    return nullptr;
  }
  return Session;
}

TWineSession::~TWineSession() {
  // The prefix's wine server would outlive the session otherwise.
  if (!Variables.empty()) RunProgram({"wineserver", "--kill"}, Variables, 30);
}

TProgramResult TWineSession::Run(const std::string& Program, const std::vector<std::string>& Arguments,
                                 double TimeoutSeconds) const {
  std::vector<std::string> CommandLine = {"wine", Program};
  CommandLine.insert(CommandLine.end(), Arguments.begin(), Arguments.end());
  return RunProgram(CommandLine, Variables, TimeoutSeconds);
}

} // namespace quor::test
