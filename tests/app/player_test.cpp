// quor-player as its users meet it: a game packed into a copy of it, run in a real window under Xvfb.
#include "app/quor_application.h"
#include "core/component_manager.h"
#include "core/project_writer.h"
#include "core/quor_parent_component.h"
#include "core/text_pool.h"
#include "platform/files.h"
#include "tests/support/child_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quor {
namespace {

using ::testing::HasSubstr;

const std::string PlayerPath = QUOR_BUILD_DIR "/quor-player";

// Packs a project whose root holds an application captioned Caption (or, with none, no
// application at all) into a copy of the player at Path.
void MakeGame(const std::string& Path, const char* Caption, bool WithApplication = true) {
  std::unique_ptr<TQuorParentComponent> Root(CreateComponent<TQuorParentComponent>());
  CreateComponent<TQuorParentComponent>(&Root->Children);
  if (WithApplication) CreateComponent<TQuorApplication>(&Root->Children)->Caption = Caption ? InternText(Caption) : nullptr;
  const std::vector<std::uint8_t> Game = PackProject(ReadWholeFile(PlayerPath), WriteProjectData(*Root));
  std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Game.data()), static_cast<std::streamsize>(Game.size()));
  std::filesystem::permissions(Path, std::filesystem::perms::owner_all);
}

TEST(Player, OpensTheCaptionedWindowAndEndsWhenEscapeIsReleased) {
  const std::unique_ptr<test::TVirtualDisplay> Display = test::TVirtualDisplay::Start(1280, 1024);
  if (!Display) {
    if (!HasFailure()) GTEST_SKIP() << "Xvfb is not installed";
    return;
  }
  const test::TTemporaryDirectory Directory;
  const std::string Game = Directory.File("space-race");
  MakeGame(Game, "Space Race");
  const std::vector<std::string> Environment = {"DISPLAY=" + Display->Name(), "SDL_VIDEODRIVER=x11"};
  test::TChildProcess Player({Game}, Environment);

  const test::TProgramResult Search =
      test::RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Space Race$"}, Environment, 60);
  ASSERT_EQ(Search.ExitStatus, 0) << Search.Errors;
  const std::string Window = Search.Output.substr(0, Search.Output.find('\n'));
  const test::TProgramResult Info = test::RunProgram({"xwininfo", "-id", Window}, Environment);
  EXPECT_THAT(Info.Output, HasSubstr("\"Space Race\""));
  EXPECT_THAT(Info.Output, HasSubstr("Width: 800\n"));
  EXPECT_THAT(Info.Output, HasSubstr("Height: 600\n"));
  // Centred on the 1280 x 1024 screen.
  EXPECT_THAT(Info.Output, HasSubstr("Absolute upper-left X:  240\n"));
  EXPECT_THAT(Info.Output, HasSubstr("Absolute upper-left Y:  212\n"));

  EXPECT_EQ(Player.WaitForExit(0.2), std::nullopt) << "frames go on while no key is touched";
  EXPECT_EQ(test::RunProgram({"xdotool", "windowfocus", Window}, Environment).ExitStatus, 0);
  EXPECT_EQ(test::RunProgram({"xdotool", "key", "Escape"}, Environment).ExitStatus, 0);
  EXPECT_EQ(Player.WaitForExit(60), 0);
}

TEST(Player, WithoutAGameOrAnApplicationItExplainsAndFails) {
  const test::TTemporaryDirectory Directory;
  MakeGame(Directory.File("empty"), nullptr, false);
  const struct {
    std::string Program, Message;
  } Cases[] = {
      {PlayerPath, "has no game inside. Make one with: quor build"},
      {Directory.File("empty"), "The project has no application"},
  };
  for (const auto& Case : Cases) {
    const test::TProgramResult Result = test::RunProgram({Case.Program});
    EXPECT_EQ(Result.ExitStatus, 1) << Case.Program;
    EXPECT_THAT(Result.Errors, HasSubstr(Case.Message));
  }
}

} // namespace
} // namespace quor
