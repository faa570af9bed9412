// The player program with projects packed into a copy of it: exit status and message for each outcome.
#include "core/component_manager.h"
#include "core/project_writer.h"
#include "core/quor_parent_component.h"
#include "platform/files.h"
#include "tests/support/fatal_error_capture.h"
#include "tests/support/raw_project.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace quor {
namespace {

// Tests the built player from outside, as a separate process. Each case appends different project
// data to the player's bytes, RunGame writes the result to a temporary file and starts it through
// the shell, and the exit status and captured error text are compared with the expected outcome.
// The cases go from no project at all, through damaged data, to a well-formed project that lacks
// an application.
struct TRun {
  int ExitStatus;  // -1 when the player did not exit normally (a signal)
  std::string Errors;
};

// Runs Game as a program, without a display so that no message box can wait for a click.
TRun RunGame(const std::vector<std::uint8_t>& Game, const std::string& Name) {
  const std::filesystem::path Folder = std::filesystem::path(testing::TempDir()) / "quor_player_test";
  std::filesystem::create_directories(Folder);
  const std::filesystem::path Program = Folder / Name, ErrorFile = Folder / (Name + ".stderr");
  // The stream is a temporary, so it is flushed and closed at the end of this statement. Linux
  // refuses to execute a file that is still open for writing.
  std::ofstream(Program, std::ios::binary)
      .write(reinterpret_cast<const char*>(Game.data()), static_cast<std::streamsize>(Game.size()));
  // A newly created file has no execute permission.
  std::filesystem::permissions(Program, std::filesystem::perms::owner_all);
  const std::string Command = "env -u DISPLAY '" + Program.string() + "' >/dev/null 2>'" + ErrorFile.string() + "'";
  const int Status = std::system(Command.c_str());
  std::ifstream ErrorStream(ErrorFile);
  // std::system returns a wait status, not the exit code, so it has to be decoded. The error text
  // is copied here, before its file is removed.
  TRun Run{WIFEXITED(Status) ? WEXITSTATUS(Status) : -1,
           std::string(std::istreambuf_iterator<char>(ErrorStream), std::istreambuf_iterator<char>())};
  std::filesystem::remove(Program);
  std::filesystem::remove(ErrorFile);
  return Run;
}

std::vector<std::uint8_t> Raw(std::initializer_list<std::uint8_t> MainStream) {
  test::TRawProject Project;
  Project.Bytes(MainStream);
  return Project.Block();
}

class PlayerProjectLoading : public test::ThrowingFatalErrors {};

TEST_F(PlayerProjectLoading, EachOutcomeEndsWithItsMessageAndStatusOne) {
  const std::vector<std::uint8_t> Player = ReadWholeFile(QUOR_BUILD_DIR "/quor-player");
  std::vector<std::uint8_t> Oversized = Player;
  // With no project bytes in between, the length stands directly behind the player, hence "claims
  // 1000 bytes where 0 are".
  AppendLE32(Oversized, 1000);  // claims bytes that are really the player's own
  TQuorParentComponent WithoutApplication;
  // Gives the root a child that is not an application, so the project is not empty and loading
  // gets as far as looking for one.
  CreateComponent<TQuorParentComponent>(&WithoutApplication.Children);
  struct TCase {
    const char* Name;
    std::vector<std::uint8_t> Game;
    const char* Message;
  };
  const TCase Cases[] = {
      {"empty", Player, "This Quor player has no game inside. Make one with: quor build GAME.xml -o GAME\n"},
      {"unknown_class", PackProject(Player, Raw({199, 0x00})), "QUOR Error: Unknown class id 199 in project data\n"},
      {"truncated", PackProject(Player, Raw({0x00, 0x02, 0xFF})), "QUOR Error: Project data ends early"},
      {"no_footer", PackProject(Player, {1, 2, 3}), "QUOR Error: Project data is too short for its footer"},
      {"oversized", Oversized, "QUOR Error: Project data is damaged: it claims 1000 bytes where 0 are\n"},
      {"no_application", PackProject(Player, WriteProjectData(WithoutApplication)),
       "QUOR Error: The project has no application\n"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TRun Run = RunGame(Case.Game, Case.Name);
    // A crash by signal would show as -1 here, which keeps it apart from an orderly failure.
    EXPECT_EQ(Run.ExitStatus, 1);
    EXPECT_THAT(Run.Errors, testing::HasSubstr(Case.Message));
  }
}

} // namespace
} // namespace quor
