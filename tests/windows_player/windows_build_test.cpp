// quor build --windows: games packed into the Windows player, which the tools read back like any game.
#include "tests/commands/tool_commands_fixture.h"
#include "tests/windows_player/wine_session.h"

#include <gmock/gmock.h>

namespace quor::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST_F(ToolCommands, BuildForWindowsPacksTheWindowsPlayerAndTheToolsReadTheGame) {
  if (!fs::exists(WindowsPlayerPath)) GTEST_SKIP() << "no Windows player (g++-mingw-w64-x86-64-posix is not installed)";
  const fs::path Source = Write("game.xml", "<Project><DefineVariable Name=\"Lives\"/><Application/></Project>");
  // Beside its source and named for Windows, unless told otherwise.
  ASSERT_EQ(Quor({"build", "--windows", Source.string()}).ExitStatus, 0);
  const fs::path Game = File("game.exe");
  ASSERT_TRUE(fs::exists(Game));
  EXPECT_EQ(ReadTextFile(Game.string()).substr(0, 2), "MZ");
  EXPECT_GT(fs::file_size(Game), fs::file_size(WindowsPlayerPath));
  const TProgramResult Dump = Quor({"dump", Game.string()});
  EXPECT_EQ(Dump.ExitStatus, 0) << Dump.Errors;
  EXPECT_THAT(Dump.Output, HasSubstr("<Application"));
  // The same data as the Linux game's.
  ASSERT_EQ(Quor({"build", Source.string(), "-o", File("game").string()}).ExitStatus, 0);
  EXPECT_EQ(Dump.Output, Quor({"dump", File("game").string()}).Output);

  const TProgramResult LinuxPlayer =
      Quor({"build", "--windows", Source.string(), "--player", QUOR_BUILD_DIR "/quor-player", "-o", File("wrong.exe").string()});
  EXPECT_EQ(LinuxPlayer.ExitStatus, 1);
  EXPECT_THAT(LinuxPlayer.Errors, HasSubstr("is not a Windows program"));
  EXPECT_FALSE(fs::exists(File("wrong.exe")));
}

// Every Windows game carries the player: it stays within its budget of 512 KiB.
TEST(WindowsPlayer, StaysWithinItsSizeBudget) {
  if (!fs::exists(WindowsPlayerPath)) GTEST_SKIP() << "no Windows player (g++-mingw-w64-x86-64-posix is not installed)";
  EXPECT_LE(fs::file_size(WindowsPlayerPath), 512u * 1024u);
}

} // namespace
} // namespace quor::test
