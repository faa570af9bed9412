// The player program with damaged project data packed into a copy of it: a fatal message and status 1.
#include "core/project_writer.h"
#include "platform/platform.h"
#include "tests/support/child_process.h"
#include "tests/support/fatal_error_capture.h"
#include "tests/support/raw_project.h"
#include "tests/support/virtual_display.h"

#include <filesystem>
#include <fstream>

namespace quor {
namespace {

// Packs damaged project data behind a copy of the player's own bytes, runs the result as a child
// process and checks its exit status and error output. WriteProgram puts the packed bytes on disk
// as an executable, and RunWithoutDisplay starts it where no window can open. The last test uses a
// virtual display instead and looks for the message box from outside while the player still runs.
class DamagedProjectPlayer : public test::ThrowingFatalErrors {};

std::vector<std::uint8_t> Raw(std::initializer_list<std::uint8_t> MainStream) {
  test::TRawProject Project;
  Project.Bytes(MainStream);
  return Project.Block();
}

void WriteProgram(const std::string& Path, const std::vector<std::uint8_t>& Bytes) {
  // The stream is a temporary, so the file is closed when this statement ends. Linux refuses to
  // start a program that is still open for writing.
  std::ofstream(Path, std::ios::binary)
      .write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
  // A newly created file has no execute permission, and the copy could not be started without it.
  std::filesystem::permissions(Path, std::filesystem::perms::owner_all);
}

// Without a display no message box is tried, so none can wait for a click.
test::TProgramResult RunWithoutDisplay(const std::string& Program) {
  return test::RunProgram({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", Program});
}

TEST_F(DamagedProjectPlayer, EndsWithAFatalMessageAndStatusOneNeverASignal) {
  const std::vector<std::uint8_t> Player = Platform().ReadWholeFile(QUOR_BUILD_DIR "/quor-player");
  std::vector<std::uint8_t> Oversized = Player;
  // The size field follows the player's last byte directly, so the message counts 0 bytes of
  // project data.
  AppendLE32(Oversized, 1000);  // claims bytes that are really the player's own
  // The truncated case is a root of class id 0 whose presence byte 0x02 announces a child list;
  // the count byte 0xFF follows and then nothing.
  const struct {
    const char* Name;
    std::vector<std::uint8_t> Game;
    const char* Message;
  } Cases[] = {
      {"unknown_class", PackProject(Player, Raw({199, 0x00})), "QUOR Error: Unknown class id 199 in project data\n"},
      {"truncated", PackProject(Player, Raw({0x00, 0x02, 0xFF})), "QUOR Error: Project data ends early"},
      {"no_footer", PackProject(Player, {1, 2, 3}), "QUOR Error: Project data is too short for its footer"},
      {"oversized", Oversized, "QUOR Error: Project data is damaged: it claims 1000 bytes where 0 are\n"},
  };
  const test::TTemporaryDirectory Directory;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const std::string Program = Directory.File(Case.Name);
    WriteProgram(Program, Case.Game);
    const test::TProgramResult Result = RunWithoutDisplay(Program);
    EXPECT_EQ(Result.ExitStatus, 1);
    EXPECT_THAT(Result.Errors, testing::HasSubstr(Case.Message));
    EXPECT_THAT(Result.Errors, testing::Not(testing::HasSubstr("message box")));
  }
}

TEST_F(DamagedProjectPlayer, FindsItsOwnFileWhateverTheLengthOfItsPath) {
  const test::TTemporaryDirectory Directory;
  std::string Folder = Directory.File(std::string(100, 'p'));
  // Three folder names of 100 letters each stay within the usual limit for a single name, while
  // the whole path has at least 100 + 2 * 101 + 5 = 307 characters.
  for (int I = 0; I < 2; ++I) Folder += "/" + std::string(100, 'p');
  std::filesystem::create_directories(Folder);
  const std::string Program = Folder + "/game";
  ASSERT_GT(Program.size(), 255u);
  WriteProgram(Program, PackProject(Platform().ReadWholeFile(QUOR_BUILD_DIR "/quor-player"), Raw({199, 0x00})));
  // The project's own fault, so the player did read the project from its file.
  const test::TProgramResult Result = RunWithoutDisplay(Program);
  EXPECT_EQ(Result.ExitStatus, 1);
  EXPECT_THAT(Result.Errors, testing::HasSubstr("Unknown class id 199"));
}

TEST_F(DamagedProjectPlayer, WithADisplayTheMessageWaitsInABoxCaptionedQuorError) {
  const std::unique_ptr<test::TVirtualDisplay> Display = test::TVirtualDisplay::Start();
  if (!Display) {
    // A missing Xvfb skips the test, but a failure already recorded while starting it must stand
    // and not be turned into a skip.
    if (!HasFailure()) GTEST_SKIP() << "Xvfb is not installed";
    return;
  }
  const test::TTemporaryDirectory Directory;
  const std::string Program = Directory.File("damaged");
  WriteProgram(Program, PackProject(Platform().ReadWholeFile(QUOR_BUILD_DIR "/quor-player"), Raw({199, 0x00})));
  const std::vector<std::string> Environment = {"DISPLAY=" + Display->Name(), "SDL_VIDEODRIVER=x11"};
  test::TChildProcess Player({Program}, Environment, "", Directory.File("errors"));
  // The loop ends only when xwininfo finds a window with this caption, so status 0 means the box
  // appeared.
  const test::TProgramResult Search = test::RunProgram(
      {"sh", "-c", "until xwininfo -name 'QUOR Error' > /dev/null 2>&1; do sleep 0.1; done"}, Environment, 60);
  EXPECT_EQ(Search.ExitStatus, 0) << "no window captioned QUOR Error; the player said: "
                                   << test::ReadTextFile(Directory.File("errors"));
  EXPECT_EQ(Player.WaitForExit(0.2), std::nullopt) << "the player waits for the box to be dismissed";
  EXPECT_THAT(test::ReadTextFile(Directory.File("errors")), testing::HasSubstr("QUOR Error: Unknown class id 199"));
}

} // namespace
} // namespace quor
