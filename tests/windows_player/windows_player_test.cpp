// The Windows player under Wine: the same pictures and sound as quor render, a window that Escape ends, clear failures.
#include "tests/support/child_process.h"
#include "tests/support/png_reader.h"
#include "tests/windows_player/wine_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quor {
namespace {

using ::testing::HasSubstr;

const std::string Tool = QUOR_BUILD_DIR "/quor";
const std::string Examples = QUOR_SOURCE_DIR "/examples";

// A binary PPM as the test mode writes it; none when the file is not one of 8-bit RGB.
std::optional<TRgbImage> ReadPpmFile(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  std::string Magic;
  int Width = 0, Height = 0, Maximum = 0;
  if (!(File >> Magic >> Width >> Height >> Maximum) || Magic != "P6" || Maximum != 255 || Width <= 0 || Height <= 0)
    return std::nullopt;
  File.get();  // the one white-space character before the pixels
  TRgbImage Image{Width, Height, std::vector<std::uint8_t>(static_cast<std::size_t>(Width) * Height * 3)};
  if (!File.read(reinterpret_cast<char*>(Image.Pixels.data()), static_cast<std::streamsize>(Image.Pixels.size())))
    return std::nullopt;
  return Image;
}

// The share of pixels in which some channel differs by more than 2.
double DifferingShare(const TRgbImage& A, const TRgbImage& B) {
  std::size_t Differing = 0;
  for (std::size_t I = 0; I < A.Pixels.size(); I += 3) {
    for (std::size_t C = 0; C < 3; ++C)
      if (std::abs(int(A.Pixels[I + C]) - int(B.Pixels[I + C])) > 2) {
        ++Differing;
        break;
      }
  }
  return double(Differing) / double(A.Pixels.size() / 3);
}

void BuildWindowsGame(const std::string& Source, const std::string& Game) {
  const test::TProgramResult Build = test::RunProgram({Tool, "build", "--windows", Source, "-o", Game});
  ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;
}

TEST(WindowsPlayer, EveryExampleLooksAsQuorRenderDrawsIt) {
  START_WINE_SESSION(Wine);
  std::vector<std::filesystem::path> Sources;
  for (const char* Folder : {"", "/tutorial"})
    for (const auto& Entry : std::filesystem::directory_iterator(Examples + Folder))
      if (Entry.path().extension() == ".xml") Sources.push_back(Entry.path());
  std::sort(Sources.begin(), Sources.end());
  // Past the start of every example, with the pointer and a key in play.
  const std::vector<std::string> Script = {"--frames", "75", "--dt", "0.02", "--mouse", "1:600,160", "--key", "20-40:right"};
  for (const std::filesystem::path& Source : Sources) {
    SCOPED_TRACE(Source.string());
    const std::string Name = Source.stem().string();
    const std::string Game = Wine->File(Name + ".exe"), Reference = Wine->File(Name + ".png"), Picture = Wine->File(Name + ".ppm");
    BuildWindowsGame(Source.string(), Game);
    std::vector<std::string> Render = {Tool, "render", Source.string(), "--out", Reference};
    Render.insert(Render.end(), Script.begin(), Script.end());
    const test::TProgramResult Rendered = test::RunProgram(Render, {"SDL_VIDEODRIVER=offscreen"});
    ASSERT_EQ(Rendered.ExitStatus, 0) << Rendered.Errors;
    std::vector<std::string> Arguments = Script;
    Arguments.insert(Arguments.end(), {"--out", Picture});
    const test::TProgramResult Run = Wine->Run(Game, Arguments);
    ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
    const std::optional<TRgbImage> Expected = test::ReadPngFile(Reference), Actual = ReadPpmFile(Picture);
    ASSERT_TRUE(Expected && Actual);
    ASSERT_EQ(Actual->Width, Expected->Width);
    ASSERT_EQ(Actual->Height, Expected->Height);
    const double Share = DifferingShare(*Expected, *Actual);
    std::printf("%-22s %.4f%% of pixels differ by more than 2\n", Name.c_str(), 100 * Share);
    EXPECT_LE(Share, 0.001);
  }
}

TEST(WindowsPlayer, BounceSoundsSampleForSampleAsQuorRenderCapturesIt) {
  START_WINE_SESSION(Wine);
  const std::string Source = Examples + "/bounce.xml", Game = Wine->File("bounce.exe");
  BuildWindowsGame(Source, Game);
  // Past the intro, into the tune, with the ball served.
  const std::vector<std::string> Script = {"--frames", "200", "--dt", "0.02", "--key", "10-12:space"};
  std::vector<std::string> Render = {Tool, "render", Source, "--audio", Wine->File("expected.wav")};
  Render.insert(Render.end(), Script.begin(), Script.end());
  const test::TProgramResult Rendered = test::RunProgram(Render, {"SDL_VIDEODRIVER=offscreen"});
  ASSERT_EQ(Rendered.ExitStatus, 0) << Rendered.Errors;
  std::vector<std::string> Arguments = Script;
  Arguments.insert(Arguments.end(), {"--audio", Wine->File("actual.wav")});
  const test::TProgramResult Run = Wine->Run(Game, Arguments);
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::string Expected = test::ReadTextFile(Wine->File("expected.wav"));
  EXPECT_GT(Expected.size(), 44u + 4 * 22050 * 3);
  EXPECT_TRUE(Expected == test::ReadTextFile(Wine->File("actual.wav")));
}

TEST(WindowsPlayer, APackedGameOpensItsWindowAndEndsWithZeroOnEscape) {
  START_WINE_SESSION(Wine);
  const std::string Game = Wine->File("bounce.exe");
  BuildWindowsGame(Examples + "/bounce.xml", Game);
  const struct {
    std::vector<std::string> Flags;
    int X;  // of the client area on the 1280-pixel-wide virtual screen; the frame makes the rest
  } Cases[] = {
      {{}, 240},  // centred
      {{"-f"}, 0},
  };
  const std::vector<std::string>& Environment = Wine->Environment();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(::testing::PrintToString(Case.Flags));
    std::vector<std::string> CommandLine = {"wine", Game};
    CommandLine.insert(CommandLine.end(), Case.Flags.begin(), Case.Flags.end());
    test::TChildProcess Player(CommandLine, Environment, Wine->File("out.txt"), Wine->File("errors.txt"));
    const test::TProgramResult Search =
        test::RunProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Quor Bounce$"}, Environment, 90);
    ASSERT_EQ(Search.ExitStatus, 0) << Search.Errors;
    const std::string Window = Search.Output.substr(0, Search.Output.find('\n'));
    const test::TProgramResult Info = test::RunProgram({"xwininfo", "-id", Window}, Environment);
    EXPECT_THAT(Info.Output, HasSubstr("Width: 800\n"));
    EXPECT_THAT(Info.Output, HasSubstr("Height: 600\n"));
    const std::size_t XAt = Info.Output.find("Absolute upper-left X:");
    ASSERT_NE(XAt, std::string::npos);
    EXPECT_NEAR(std::stoi(Info.Output.substr(XAt + 22)), Case.X, 4);
    EXPECT_EQ(Player.WaitForExit(0.5), std::nullopt) << "frames go on while no key is touched";
    EXPECT_EQ(test::RunProgram({"xdotool", "windowfocus", "--sync", Window}, Environment, 30).ExitStatus, 0);
    EXPECT_EQ(test::RunProgram({"xdotool", "key", "--window", Window, "Escape"}, Environment, 30).ExitStatus, 0);
    EXPECT_EQ(Player.WaitForExit(60), 0) << test::ReadTextFile(Wine->File("errors.txt"));
    // The null device is an audio endpoint: the sound output really ran.
    EXPECT_THAT(test::ReadTextFile(Wine->File("errors.txt")), ::testing::Not(HasSubstr("playing without sound")));
  }
}

// Paths are UTF-8 inside and UTF-16 at the system: a game in a folder whose name is not ASCII
// finds its own file, and writes its picture to a name that is not ASCII either.
TEST(WindowsPlayer, AGameInAFolderNamedBeyondAsciiReadsItselfAndWritesItsPicture) {
  START_WINE_SESSION(Wine);
  const std::string Folder = Wine->File("Spiele \u00e4\u00f6 \u65e5\u672c");
  std::filesystem::create_directory(Folder);
  const std::string Game = Folder + "/sch\u00f6n.exe", Picture = Folder + "/Bild \u00fc.ppm";
  BuildWindowsGame(Examples + "/shapes.xml", Game);
  const test::TProgramResult Run = Wine->Run(Game, {"--frames", "2", "--out", Picture}, 60);
  ASSERT_EQ(Run.ExitStatus, 0) << Run.Errors;
  const std::optional<TRgbImage> Written = ReadPpmFile(Picture);
  ASSERT_TRUE(Written);
  EXPECT_EQ(Written->Width, 800);
}

TEST(WindowsPlayer, ADamagedOrMissingProjectEndsWithOneAndSaysSo) {
  START_WINE_SESSION(Wine);
  const std::string Game = Wine->File("shapes.exe");
  BuildWindowsGame(Examples + "/shapes.xml", Game);
  // The size at the end claims more data than the file holds.
  std::fstream File(Game, std::ios::binary | std::ios::in | std::ios::out);
  File.seekp(-1, std::ios::end);
  File.put(char(0x7f));
  File.close();
  const struct {
    std::string Program, Message;
  } Cases[] = {
      {Game, "Project data is damaged"},
      {test::WindowsPlayerPath, "has no game inside. Make one with: quor build --windows"},
  };
  for (const auto& Case : Cases) {
    const test::TProgramResult Run = Wine->Run(Case.Program, {"--frames", "1", "--out", Wine->File("never.ppm")}, 60);
    EXPECT_EQ(Run.ExitStatus, 1) << Case.Program;
    EXPECT_THAT(Run.Errors, HasSubstr(Case.Message));
    EXPECT_FALSE(std::filesystem::exists(Wine->File("never.ppm")));
  }
}

} // namespace
} // namespace quor
