// The web player in headless Chromium: every example runs its frames and draws what quor render
// draws, and so do coloured particles and beams; the bounce example sounds the same sample for sample, scripted keys and the mouse move
// games as they do natively, a damaged project shows its error in the page, and quor run --web
// serves a game.
#include "tests/support/child_process.h"
#include "tests/support/png_reader.h"
#include "tests/web_player/browser_page.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace quor {
namespace {

const std::string Quor = QUOR_BUILD_DIR "/quor";
// 1/60 s, spelt the same for both players.
const std::string Step = "0.016666666666666666";

// An example by its name, or another project by its path.
std::string ExamplePath(const std::string& Example) {
  return Example.ends_with(".xml") ? Example : QUOR_SOURCE_DIR "/examples/" + Example + ".xml";
}

// The share of pixels whose channels all lie within 16 of the other picture's.
double AgreeingShare(const TRgbImage& First, const TRgbImage& Second) {
  if (First.Width != Second.Width || First.Height != Second.Height) return 0;
  std::size_t Agreeing = 0;
  const std::size_t Count = static_cast<std::size_t>(First.Width) * static_cast<std::size_t>(First.Height);
  for (std::size_t Pixel = 0; Pixel < Count; ++Pixel) {
    bool Close = true;
    for (std::size_t Channel = 0; Channel < 3; ++Channel)
      Close = Close && std::abs(First.Pixels[Pixel * 3 + Channel] - Second.Pixels[Pixel * 3 + Channel]) <= 16;
    Agreeing += Close;
  }
  return static_cast<double>(Agreeing) / static_cast<double>(Count);
}

class WebExport : public ::testing::Test {
protected:
  // The example's web folder, served; Settings go into the page's address as they are.
  std::string PageAddress(const std::string& Example, const std::string& Settings) {
    const std::string Folder = Site.File("game");
    if (!Server) {
      EXPECT_EQ(test::RunProgram({Quor, "build", "--web", ExamplePath(Example), "-o", Folder}).ExitStatus, 0);
      Server = std::make_unique<test::TWebServer>(Site.File(""));
    }
    return Server->Address("game/index.html?" + Settings);
  }

  // The web player's last picture of Frames frames with the extra settings, and the run's console.
  TRgbImage WebPicture(const std::string& Example, std::int32_t Frames, const std::string& Settings,
                       test::TPageRun* Run = nullptr) {
    const std::string Shot = Files.File("web-" + std::to_string(++Shots) + ".png");
    const test::TPageRun Page =
        test::RunPage(PageAddress(Example, "frames=" + std::to_string(Frames) + "&dt=" + Step + Settings), Shot);
    EXPECT_EQ(test::ConsoleValue(Page, "quor: done "), std::to_string(Frames));
    if (Run) *Run = Page;
    return test::ReadPngFile(Shot).value_or(TRgbImage{});
  }

  TRgbImage NativePicture(const std::string& Example, std::int32_t Frames, const std::vector<std::string>& Options) {
    const std::string Shot = Files.File("native-" + std::to_string(++Shots) + ".png");
    std::vector<std::string> CommandLine = {Quor, "render", ExamplePath(Example), "--frames", std::to_string(Frames),
                                            "--dt", Step, "--out", Shot};
    CommandLine.insert(CommandLine.end(), Options.begin(), Options.end());
    EXPECT_EQ(test::RunProgram(CommandLine).ExitStatus, 0);
    return test::ReadPngFile(Shot).value_or(TRgbImage{});
  }

  test::TTemporaryDirectory Site;
  test::TTemporaryDirectory Files;
  std::unique_ptr<test::TWebServer> Server;
  int Shots = 0;
};

class ExamplePage : public WebExport, public ::testing::WithParamInterface<std::string> {};

TEST_P(ExamplePage, DrawsWhatTheNativePlayerDraws) {
  constexpr std::int32_t Frames = 30;
  const TRgbImage Web = WebPicture(GetParam(), Frames, "");
  const TRgbImage Native = NativePicture(GetParam(), Frames, {});
  EXPECT_GE(AgreeingShare(Web, Native), 0.97);
}

std::vector<std::string> Examples() {
  std::vector<std::string> Names;
  for (const char* const Folder : {"", "tutorial/"})
    for (const auto& Entry : std::filesystem::directory_iterator(QUOR_SOURCE_DIR "/examples/" + std::string(Folder)))
      if (Entry.path().extension() == ".xml") Names.push_back(Folder + Entry.path().stem().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

INSTANTIATE_TEST_SUITE_P(Every, ExamplePage, ::testing::ValuesIn(Examples()),
                         [](const ::testing::TestParamInfo<std::string>& Info) {
                           std::string Name = Info.param;
                           std::replace(Name.begin(), Name.end(), '/', '_');
                           return Name;
                         });

TEST_F(WebExport, ColouredParticlesAndBeamsDrawAsTheyDoNatively) {
  const std::string Project = QUOR_SOURCE_DIR "/tests/web_player/effects.xml";
  constexpr std::int32_t Frames = 40;
  EXPECT_GE(AgreeingShare(WebPicture(Project, Frames, ""), NativePicture(Project, Frames, {})), 0.97);
}

// No example blends with every function; the saturate blend reads the picture's alpha, which the
// page's canvas must have for it (while the page still shows the picture opaque).
TEST_F(WebExport, EveryBlendModeAndMaterialSettingDrawsWhatTheNativePlayerDraws) {
  const std::string Project = QUOR_SOURCE_DIR "/tests/web_player/blend_modes.xml";
  EXPECT_GE(AgreeingShare(WebPicture(Project, 3, ""), NativePicture(Project, 3, {})), 0.99);
}

// The samples of a WAV file as quor render writes it: the data chunk after a 44-byte header.
std::string WavSamples(const std::string& Path) {
  const std::string Bytes = test::ReadTextFile(Path);
  return Bytes.size() > 44 ? Bytes.substr(44) : std::string();
}

TEST_F(WebExport, SoundsLikeTheNativePlayerSampleForSample) {
  // Five seconds: the music and the ball's first bounces.
  constexpr std::int32_t Frames = 300;
  test::TPageRun Page;
  WebPicture("bounce", Frames, "&audio=1", &Page);
  const std::string Wav = Files.File("bounce.wav");
  NativePicture("bounce", Frames, {"--audio", Wav});
  const std::string Samples = WavSamples(Wav);
  ASSERT_FALSE(Samples.empty());
  char Expected[64];
  std::snprintf(Expected, sizeof Expected, "%zu %08lx", Samples.size() / 4,
                crc32(0, reinterpret_cast<const Bytef*>(Samples.data()), static_cast<uInt>(Samples.size())));
  EXPECT_EQ(test::ConsoleValue(Page, "quor: audio "), Expected);
  // Not silence: the bounce example plays a note when the ball bounces.
  EXPECT_NE(Samples.find_first_not_of('\0'), std::string::npos);
}

TEST_F(WebExport, ScriptedKeysMoveTheTutorialGameAsTheyDoNatively) {
  constexpr std::int32_t Frames = 40;
  const TRgbImage Still = WebPicture("tutorial/07_text", Frames, "");
  const TRgbImage Moved = WebPicture("tutorial/07_text", Frames, "&key=1-40:right&key=5-10:space");
  EXPECT_LT(AgreeingShare(Still, Moved), 0.999);
  EXPECT_GE(AgreeingShare(Moved, NativePicture("tutorial/07_text", Frames, {"--key", "1-40:right", "--key", "5-10:space"})),
            0.97);
}

TEST_F(WebExport, TheMouseSteersTheFlockAsItDoesNatively) {
  constexpr std::int32_t Frames = 40;
  const TRgbImage Web = WebPicture("flock", Frames, "&mouse=1:100,80&mouse=20:700,500");
  EXPECT_GE(AgreeingShare(Web, NativePicture("flock", Frames, {"--mouse", "1:100,80", "--mouse", "20:700,500"})), 0.97);
  EXPECT_LT(AgreeingShare(Web, WebPicture("flock", Frames, "")), 0.999);
}

// Outside the test mode the browser runs the frames in animation frames, with sound on.
TEST_F(WebExport, PlaysInAnimationFramesWithoutTheTestMode) {
  const std::string Shot = Files.File("play.png");
  const test::TPageRun Page = test::RunPage(PageAddress("shapes", ""), Shot, 3);
  const TRgbImage Picture = test::ReadPngFile(Shot).value_or(TRgbImage{});
  ASSERT_EQ(Picture.Width, 800);
  const std::size_t Lit = static_cast<std::size_t>(std::count_if(
      Picture.Pixels.begin(), Picture.Pixels.end(), [](std::uint8_t Channel) { return Channel > 64; }));
  EXPECT_GT(Lit, Picture.Pixels.size() / 50);  // the three shapes, not a black page
  for (const std::string& Line : Page.Console) {
    EXPECT_FALSE(Line.starts_with("QUOR Error")) << Line;
    EXPECT_EQ(Line.find("Uncaught"), std::string::npos) << Line;
  }
}

TEST_F(WebExport, ADamagedProjectShowsItsErrorInThePage) {
  const std::string Address = PageAddress("bounce", "");
  const std::string Data = Site.File("game/game.quor");
  std::filesystem::resize_file(Data, std::filesystem::file_size(Data) / 2);
  const test::TPageRun Page = test::RunPage(Address, "");
  EXPECT_NE(Page.Document.find("<h1>QUOR Error</h1>"), std::string::npos) << Page.Document;
  EXPECT_NE(test::ConsoleValue(Page, "QUOR Error: "), "");
}

// A browser's dump of the page holds the test mode's results, and the page asks for no icon file.
TEST_F(WebExport, ReportsTheTestResultsInTheDocument) {
  const test::TPageRun Page = test::RunPage(PageAddress("bounce", "frames=30&audio=1"), "");
  EXPECT_NE(Page.Document.find("quor: audio 11025 "), std::string::npos) << Page.Document;
  EXPECT_NE(Page.Document.find("quor: done 30"), std::string::npos) << Page.Document;
  EXPECT_NE(Page.Document.find("<title>Quor Bounce</title>"), std::string::npos);
  EXPECT_EQ(Server->RequestLog().find("favicon"), std::string::npos) << Server->RequestLog();
}

TEST(WebBuild, WritesThePageThePlayerAndTheVeryDataOfTheNativeGame) {
  const test::TTemporaryDirectory Out;
  const std::string Folder = Out.File("bounce");
  ASSERT_EQ(test::RunProgram({Quor, "build", "--web", ExamplePath("bounce"), "-o", Folder}).ExitStatus, 0);
  ASSERT_EQ(test::RunProgram({Quor, "build", "--data-only", ExamplePath("bounce"), "-o", Out.File("data")}).ExitStatus, 0);
  EXPECT_EQ(test::ReadTextFile(Folder + "/game.quor"), test::ReadTextFile(Out.File("data")));
  for (const char* const Player : {"quor-web-player.js", "quor-web-player.wasm"})
    EXPECT_EQ(test::ReadTextFile(Folder + "/" + Player), test::ReadTextFile(QUOR_BUILD_DIR "/web/" + std::string(Player)));
  EXPECT_NE(test::ReadTextFile(Folder + "/index.html").find("<title>Quor Bounce</title>"), std::string::npos);

  const test::TProgramResult Both = test::RunProgram({Quor, "build", "--web", "--data-only", ExamplePath("bounce"), "-o", Out.File("both")});
  EXPECT_EQ(Both.ExitStatus, 1);
  EXPECT_NE(Both.Errors.find("exclude each other"), std::string::npos) << Both.Errors;
  const test::TProgramResult NoPlayer =
      test::RunProgram({Quor, "build", "--web", ExamplePath("bounce"), "-o", Out.File("none"), "--player", Out.File("")});
  EXPECT_EQ(NoPlayer.ExitStatus, 1);
  EXPECT_NE(NoPlayer.Errors.find("no web player (quor-web-player.js) in "), std::string::npos) << NoPlayer.Errors;
  EXPECT_FALSE(std::filesystem::exists(Out.File("none")));
}

// The page is titled with the application's caption, as the desktop window is, else the file name.
TEST(WebBuild, TitlesThePageWithTheCaption) {
  const test::TTemporaryDirectory Out;
  const struct {
    const char* File;
    const char* Application;
    const char* Title;
  } Cases[] = {
      {"captioned", R"(<Application Caption="Rock &amp; &lt;Roll&gt;"/>)", "<title>Rock &amp; &lt;Roll&gt;</title>"},
      {"uncaptioned", "<Application/>", "<title>uncaptioned</title>"},
      {"empty", R"(<Application Caption=""/>)", "<title>empty</title>"},
  };
  for (const auto& Case : Cases) {
    const std::string Project = Out.File(std::string(Case.File) + ".xml");
    std::ofstream(Project) << "<Project>" << Case.Application << "</Project>";
    ASSERT_EQ(test::RunProgram({Quor, "build", "--web", Project, "-o", Out.File(Case.File)}).ExitStatus, 0);
    EXPECT_NE(test::ReadTextFile(Out.File(Case.File) + "/index.html").find(Case.Title), std::string::npos) << Case.Title;
  }
}

TEST(WebRun, ServesTheGameOnTheLoopbackUntilCtrlC) {
  const test::TTemporaryDirectory Logs;
  test::TChildProcess Run({Quor, "run", "--web", ExamplePath("bounce")}, {}, Logs.File("address.txt"));
  std::string Address;
  for (int Attempt = 0; Attempt < 300 && Address.find('\n') == std::string::npos; ++Attempt) {
    Address = test::ReadTextFile(Logs.File("address.txt"));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(Address.starts_with("http://127.0.0.1:")) << Address;
  Address.pop_back();
  const test::TPageRun Page = test::RunPage(Address + "index.html?frames=5", Logs.File("shot.png"));
  EXPECT_EQ(test::ConsoleValue(Page, "quor: done "), "5");
  Run.Signal(SIGINT);
  EXPECT_EQ(Run.WaitForExit(10), 128 + SIGINT);
}

} // namespace
} // namespace quor
