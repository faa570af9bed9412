// The player that games are packed from, as it travels: it asks the machine it plays on for the C
// library and OpenGL alone, and plays on a minimal Debian desktop that has neither SDL2 nor fonts.
#include "tests/support/child_process.h"
#include "tests/support/picture_area.h"
#include "tests/support/virtual_display.h"
#include "tests/support/windowed_game.h"
#include "tests/support/x_window_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

namespace quor {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string Quor = QUOR_BUILD_DIR "/quor";
const std::string Bounce = QUOR_SOURCE_DIR "/examples/bounce.xml";

// The shared libraries a packed game may name: parts of the C library, and OpenGL.
const std::set<std::string> AllowedLibraries = {"libc.so.6",       "libm.so.6",  "libdl.so.2",
                                                "libpthread.so.0", "librt.so.1", "ld-linux-x86-64.so.2",
                                                "libGL.so.1"};
// Debian 12's C library; a game needing a newer one would not start there.
constexpr int NewestGlibcMinor = 36;

std::vector<std::string> Matches(const std::string& Text, const std::regex& Pattern) {
  std::vector<std::string> Found;
  for (std::sregex_iterator Match(Text.begin(), Text.end(), Pattern), End; Match != End; ++Match)
    Found.push_back((*Match)[1]);
  return Found;
}

std::vector<fs::path> ExampleProjects() {
  std::vector<fs::path> Projects;
  for (const fs::directory_entry& Entry : fs::recursive_directory_iterator(QUOR_SOURCE_DIR "/examples"))
    if (Entry.path().extension() == ".xml") Projects.push_back(Entry.path());
  return Projects;
}

TEST(PortablePlayer, EveryPackedGameNeedsOnlyTheCLibraryAndOpenGL) {
  if (!QUOR_PORTABLE_PLAYER) GTEST_SKIP() << "this build's player links the system's libraries";
  const test::TTemporaryDirectory Directory;
  for (const fs::path& Project : ExampleProjects()) {
    SCOPED_TRACE(Project.filename().string());
    const std::string Game = Directory.File(Project.stem().string());
    const test::TProgramResult Build = test::RunProgram({Quor, "build", Project.string(), "-o", Game});
    ASSERT_EQ(Build.ExitStatus, 0) << Build.Errors;
    EXPECT_LE(fs::file_size(Game), 1024u * 1024);

    const test::TProgramResult Dynamic = test::RunProgram({"readelf", "--dynamic", "--wide", Game});
    ASSERT_EQ(Dynamic.ExitStatus, 0) << Dynamic.Errors;
    const std::vector<std::string> Needed = Matches(Dynamic.Output, std::regex(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    EXPECT_THAT(Needed, ::testing::Contains("libc.so.6"));
    for (const std::string& Library : Needed) EXPECT_TRUE(AllowedLibraries.contains(Library)) << Library;

    // Every versioned symbol the game imports comes from the C library, none newer than Debian 12's.
    const test::TProgramResult Symbols = test::RunProgram({"objdump", "--dynamic-syms", Game});
    ASSERT_EQ(Symbols.ExitStatus, 0) << Symbols.Errors;
    for (const std::string& Version : Matches(Symbols.Output, std::regex(R"(\(([A-Z_]+[0-9][0-9.]*)\))"))) {
      std::smatch Glibc;
      ASSERT_TRUE(std::regex_match(Version, Glibc, std::regex(R"(GLIBC_2\.([0-9]+)(\.[0-9]+)?)"))) << Version;
      EXPECT_LE(std::stoi(Glibc[1]), NewestGlibcMinor) << Version;
    }
  }
}

// The libraries a plain X11 desktop lacks, which the game must bring or do without.
void ExpectNoneOfTheGamesLibraries(const fs::path& Root) {
  for (const fs::path& Folder : {Root / "usr/lib/x86_64-linux-gnu", Root / "usr/lib", Root / "lib"}) {
    std::error_code Error;
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder, Error)) {
      const std::string Name = Entry.path().filename().string();
      for (const char* Missing : {"libSDL2", "libfreetype", "libfontconfig", "libpulse", "libasound"})
        EXPECT_FALSE(Name.starts_with(Missing)) << Entry.path() << ": the tree should not have it";
    }
  }
  EXPECT_FALSE(fs::exists(Root / "usr/share/fonts")) << "the tree should have no fonts";
}

TEST(PortablePlayer, PlaysOnAMinimalDebianDesktopWithoutASoundDevice) {
  if (!QUOR_PORTABLE_PLAYER) GTEST_SKIP() << "this build's player links the system's libraries";
  if (geteuid() != 0) GTEST_SKIP() << "making and entering the Debian tree needs root";
  if (!test::ProgramAvailable("debootstrap")) GTEST_SKIP() << "debootstrap is not installed";
  const test::TProgramResult Tree = test::RunProgram({QUOR_SOURCE_DIR "/scripts/minimal-desktop-root"}, {}, 1200);
  ASSERT_EQ(Tree.ExitStatus, 0) << Tree.Errors;
  const fs::path Root = Tree.Output.substr(0, Tree.Output.find('\n'));
  ExpectNoneOfTheGamesLibraries(Root);

  const test::TTemporaryDirectory Directory;
  const std::string Frame = Directory.File("frame.png");
  const test::TProgramResult Render = test::RunProgram({Quor, "render", Bounce, "--frames", "1", "--out", Frame});
  ASSERT_EQ(Render.ExitStatus, 0) << Render.Errors;
  const std::optional<TRgbImage> Expected = test::ReadPngFile(Frame);
  ASSERT_TRUE(Expected);

  // Packed into the tree, run there with a /proc of its own (the player finds itself through it).
  const std::string GameInTree = "/tmp/quor-bounce-" + std::to_string(getpid());
  ASSERT_EQ(test::RunProgram({Quor, "build", Bounce, "-o", (Root / GameInTree.substr(1)).string()}).ExitStatus, 0);
  const std::unique_ptr<test::TVirtualDisplay> Display = test::TVirtualDisplay::Start();
  if (!Display) {
    fs::remove(Root / GameInTree.substr(1));
    if (!HasFailure()) GTEST_SKIP() << "Xvfb is not installed";
    return;
  }
  const std::string Errors = Directory.File("errors");
  {
    // SDL's own choice of sound driver, which finds none in the tree.
    test::TWindowedGame Player(
        *Display,
        {"unshare", "--mount", "--fork", "--", "sh", "-c", R"(mount -t proc proc "$0/proc" && exec chroot "$0" "$1")",
         Root.string(), GameInTree},
        {"SDL_AUDIODRIVER="}, Errors);
    if (Player.FindWindow("Quor Bounce")) {
      // The first frame follows the window's appearance after a time that depends on the load.
      std::optional<TRgbImage> Picture;
      for (int Attempt = 0; Attempt < 300; ++Attempt) {
        Picture = test::CaptureXWindow(Player.Window(), Player.Environment());
        if (!Picture || test::SameArea(*Picture, *Expected, {0, 0, 800, 600})) break;
        test::RunProgram({"sleep", "0.1"});
      }
      ASSERT_TRUE(Picture) << "xwd could not capture the window";
      EXPECT_TRUE(test::SameArea(*Picture, *Expected, {0, 0, 800, 600})) << "the window shows quor render's frame";
      Player.EndWithEscape();
    }
  }
  fs::remove(Root / GameInTree.substr(1));
  EXPECT_THAT(test::ReadTextFile(Errors), HasSubstr("(playing without sound)"));
}

} // namespace
} // namespace quor
