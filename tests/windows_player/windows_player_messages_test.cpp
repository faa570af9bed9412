// What the Windows player started as a user starts it tells: a box when it has no game, the reason
// when there is no sound.
#include "tests/support/child_process.h"
#include "tests/windows_player/wine_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace quor {
namespace {

using ::testing::HasSubstr;

// The session's environment with Wine's DLL overrides replaced by Overrides.
std::vector<std::string> WithDllOverrides(const test::TWineSession& Wine, const std::string& Overrides) {
  std::vector<std::string> Environment;
  for (const std::string& Variable : Wine.Environment())
    if (!Variable.starts_with("WINEDLLOVERRIDES=")) Environment.push_back(Variable);
  Environment.push_back("WINEDLLOVERRIDES=mscoree,mshtml=;" + Overrides);
  return Environment;
}

// Started from Explorer, the player has no terminal to write to: the message waits in a box.
TEST(WindowsPlayerMessages, WithNoGameInsideThePlayerSaysHowToMakeOneInABox) {
  START_WINE_SESSION(Wine);
  const std::vector<std::string>& Environment = Wine->Environment();
  test::TChildProcess Player({"wine", test::WindowsPlayerPath}, Environment, "", Wine->File("errors.txt"));
  const test::TProgramResult Search =
      test::RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^QUOR Error$"}, Environment, 90);
  ASSERT_EQ(Search.ExitStatus, 0) << "no box; the player said: " << test::ReadTextFile(Wine->File("errors.txt"));
  EXPECT_EQ(Player.WaitForExit(0.5), std::nullopt) << "the player waits for the box to be dismissed";
  const std::string Box = Search.Output.substr(0, Search.Output.find('\n'));
  EXPECT_EQ(test::RunProgram({"xdotool", "windowfocus", "--sync", Box}, Environment, 30).ExitStatus, 0);
  EXPECT_EQ(test::RunProgram({"xdotool", "key", "--window", Box, "Return"}, Environment, 30).ExitStatus, 0);
  EXPECT_EQ(Player.WaitForExit(60), 1);
  EXPECT_THAT(test::ReadTextFile(Wine->File("errors.txt")),
              HasSubstr("This Quor player has no game inside. Make one with: quor build --windows GAME.xml -o GAME.exe"));
}

TEST(WindowsPlayerMessages, WithoutSoundTheGameSaysWhyAndPlaysOn) {
  START_WINE_SESSION(Wine);
  const std::string Game = Wine->File("bounce.exe");
  const test::TProgramResult Build =
      test::RunProgram({QUOR_BUILD_DIR "/quor", "build", "--windows", QUOR_SOURCE_DIR "/examples/bounce.xml", "-o", Game});
  ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;
  const struct {
    const char* Overrides;  // what Wine leaves out
    const char* Failure;    // the step that fails, before its reason
  } Cases[] = {
      {"dsound=d", "coult not load dsound.dll: "},
      {"winealsa.drv,winepulse.drv,wineoss.drv=d", "dsound failed: "},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Overrides);
    const std::string Errors = Wine->File("errors.txt");
    test::TChildProcess Player({"wine", Game}, WithDllOverrides(*Wine, Case.Overrides), "", Errors);
    std::string Said;
    for (int Tries = 0; Tries < 600 && !Said.ends_with("\n"); ++Tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      Said = test::ReadTextFile(Errors);
    }
    EXPECT_EQ(Player.WaitForExit(0.5), std::nullopt) << "the game plays on silently";
    Player.Signal(SIGTERM);
    EXPECT_EQ(Player.WaitForExit(60), 143);
    // The reason is more than the step's own words: something after the colon, before the note.
    EXPECT_THAT(Said, ::testing::MatchesRegex(std::string(Case.Failure) + "[^ (].* \\(playing without sound\\)\r?\n"));
  }
}

} // namespace
} // namespace quor
