// How a game ends in the page: the engine's limits and other fatal errors stop it as they stop the
// desktop player, with the same message, shown once over the canvas, no frame after and the sound
// off; Escape ends it with its sound.
#include "tests/support/child_process.h"
#include "tests/web_player/browser_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace quor {
namespace {

const std::string Quor = QUOR_BUILD_DIR "/quor";

struct TRunaway {
  const char* Name;
  const char* Project;
};

const TRunaway Runaways[] = {
    // Nested spawning without end: the engine's nesting limit, deeper than the browser's stack
    // holds unless the path is lean.
    {"SpawnInSpawn", R"(<Project>
       <Model Name="M"><OnSpawn><SpawnModel Model="M"/></OnSpawn></Model>
       <Application><OnLoaded><SpawnModel Model="M"/></OnLoaded></Application>
     </Project>)"},
    // Every copy spawns 400 more every frame: the limit of live models, in the second frame.
    {"Multiplying", R"(<Project>
       <Model Name="M"><OnUpdate><Repeat RepeatCount="400"><OnIteration><SpawnModel Model="M"/></OnIteration></Repeat></OnUpdate></Model>
       <Application><OnLoaded><SpawnModel Model="M"/></OnLoaded></Application>
     </Project>)"},
};

class RunawayPage : public ::testing::TestWithParam<TRunaway> {
protected:
  void SetUp() override {
    Project = Files.File(std::string(GetParam().Name) + ".xml");
    std::ofstream(Project) << GetParam().Project;
    ASSERT_EQ(test::RunProgram({Quor, "build", "--web", Project, "-o", Files.File("site/game")}).ExitStatus, 0);
    Server = std::make_unique<test::TWebServer>(Files.File("site"));
  }

  // What the desktop's scripted run says, without its "quor render: ".
  std::string NativeMessage() const {
    const test::TProgramResult Native = test::RunProgram({Quor, "render", Project, "--frames", "60"});
    EXPECT_EQ(Native.ExitStatus, 1);
    const std::string Prefix = "quor render: ";
    const std::size_t Start = Native.Errors.find(Prefix);
    if (Start == std::string::npos) return Native.Errors;
    return Native.Errors.substr(Start + Prefix.size(), Native.Errors.find('\n', Start) - Start - Prefix.size());
  }

  test::TTemporaryDirectory Files;
  std::string Project;
  std::unique_ptr<test::TWebServer> Server;
};

std::size_t ErrorsLogged(const test::TPageRun& Page) {
  return static_cast<std::size_t>(std::count_if(Page.Console.begin(), Page.Console.end(),
                                                [](const std::string& Line) { return Line.starts_with("QUOR Error"); }));
}

// The test mode and live play: the native message over the canvas, logged once, and nothing after.
TEST_P(RunawayPage, EndsWithTheNativeMessageAndRunsNoFurther) {
  const std::string Message = NativeMessage();
  ASSERT_FALSE(Message.empty());
  for (const char* const Settings : {"?frames=60", ""}) {
    const test::TPageRun Page = test::RunPage(Server->Address("game/index.html") + Settings, "", 10);
    EXPECT_NE(Page.Document.find("<pre>" + Message + "</pre>"), std::string::npos) << Settings << "\n" << Page.Document;
    EXPECT_EQ(ErrorsLogged(Page), 1u) << Settings;
    EXPECT_EQ(test::ConsoleValue(Page, "quor: done "), "") << Settings;
    EXPECT_EQ(Page.Document.find("data-sound=\"playing\""), std::string::npos) << Settings;
  }
}

INSTANTIATE_TEST_SUITE_P(Projects, RunawayPage, ::testing::ValuesIn(Runaways),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Escape ends a game that plays: its sound stops with it.
TEST(GameEnd, EscapeStopsTheSound) {
  const test::TTemporaryDirectory Files;
  ASSERT_EQ(test::RunProgram({Quor, "build", "--web", QUOR_SOURCE_DIR "/examples/bounce.xml", "-o", Files.File("game")})
                .ExitStatus,
            0);
  const test::TWebServer Server(Files.File(""));
  const test::TProgramResult Run = test::DrivePage(Server.Address("game/index.html"),
      {"wait:1", "count:html[data-sound=playing]", "key:27", "wait:0.5", "count:html[data-sound=stopped]"});
  EXPECT_EQ(Run.ExitStatus, 0) << Run.Errors;
  EXPECT_NE(Run.Output.find("count html[data-sound=playing] 1\n"), std::string::npos) << Run.Output;
  EXPECT_NE(Run.Output.find("count html[data-sound=stopped] 1\n"), std::string::npos) << Run.Output;
}

} // namespace
} // namespace quor
