// The quor command as users run it: exit statuses, messages, and nothing written on error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Runs the built quor program through the shell and judges it by its exit status, its two output
// streams and the files it leaves. Each test gets an empty directory from the fixture, writes its
// input there, runs one or more commands and compares the results. Several tests chain commands,
// feeding what one wrote to the next, so the early steps must succeed before the later comparisons
// mean anything.
struct TToolResult {
  int Status;
  std::string Out, Err;
};

// Binary mode keeps the bytes as they are, since packed data is compared through this too. A file
// that can't be opened reads as an empty string, not as an error.
std::string ReadText(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

class ToolCommands : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // reuse the name, which works because TearDown removes the directory after each.
    Directory = fs::temp_directory_path() / ("quor-tool-test-" + std::to_string(::getpid()));
    fs::create_directories(Directory);
  }
  void TearDown() override { fs::remove_all(Directory); }

  // Runs quor with Arguments (already quoted for the shell).
  TToolResult Quor(const std::string& Arguments) const {
    // Every run overwrites these two files, so the result carries copies of their text and stays
    // valid after the next call.
    const fs::path Out = Directory / "stdout", Err = Directory / "stderr";
    const std::string Command = std::string(QUOR_BUILD_DIR) + "/quor " + Arguments + " >" + Out.string() + " 2>" + Err.string();
    const int Status = std::system(Command.c_str());
    // A status of -1 means the shell could not be started or did not exit normally, so it can't be
    // mistaken for an exit code of the tool.
    return {WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, ReadText(Out), ReadText(Err)};
  }

  fs::path Write(const char* Name, const std::string& Text) const {
    const fs::path Path = Directory / Name;
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // command reads it.
    std::ofstream(Path, std::ios::binary) << Text;
    return Path;
  }

  fs::path Directory;
};

constexpr const char* Game = R"(<Project>
  <DefineVariable Name="Score"/>
  <Expression Expression="Score += 1;"/>
  <Condition Expression="Score > 10"/>
</Project>)";

TEST_F(ToolCommands, BuildPacksAnExecutableGameAndDumpGivesBackTheSameData) {
  const fs::path Source = Write("game.xml", Game);
  const fs::path Packed = Directory / "game";
  ASSERT_EQ(Quor("build " + Source.string() + " -o " + Packed.string()).Status, 0);
  EXPECT_NE(fs::status(Packed).permissions() & fs::perms::owner_exec, fs::perms::none);
  // Being larger than the bare player shows that the game's data was added to it.
  EXPECT_GT(fs::file_size(Packed), fs::file_size(fs::path(QUOR_BUILD_DIR) / "quor-player"));

  const fs::path Data = Directory / "game.data", Dump = Directory / "dump.xml", Again = Directory / "again.data";
  ASSERT_EQ(Quor("build --data-only " + Source.string() + " -o " + Data.string()).Status, 0);
  ASSERT_EQ(Quor("dump " + Packed.string() + " -o " + Dump.string()).Status, 0);
  // The dump calls the variable DefineVariable1, not Score: the author's name doesn't survive
  // packing, so the round trip below compares data, not source text.
  EXPECT_THAT(ReadText(Dump), ::testing::HasSubstr("Expression=\"DefineVariable1 += 1;\""));
  ASSERT_EQ(Quor("build --data-only " + Dump.string() + " -o " + Again.string()).Status, 0);
  EXPECT_EQ(ReadText(Again), ReadText(Data));
  // Dump takes bare data as well as a packed game, and prints to standard output when no -o is
  // given.
  EXPECT_EQ(Quor("dump " + Data.string()).Out, ReadText(Dump));
}

TEST_F(ToolCommands, ErrorsExitWithOneAndWriteNothing) {
  // Columns count the characters of the file, not the decoded text: &gt; fills columns 32 to 35,
  // so the expression ends at 36, where the error is expected.
  const fs::path Bad = Write("bad.xml", "<Project>\n  <Condition Expression=\"Score &gt;\"/>\n</Project>");
  const fs::path Existing = Write("existing", "keep me");
  for (const std::string& Arguments : {"build " + Bad.string() + " -o " + (Directory / "out").string(),
                                       "build " + Bad.string() + " -o " + Existing.string(), "check " + Bad.string()}) {
    const TToolResult Result = Quor(Arguments);
    EXPECT_EQ(Result.Status, 1) << Arguments;
    EXPECT_THAT(Result.Err, ::testing::HasSubstr("bad.xml:2:36: expected an expression, found the end"));
  }
  EXPECT_FALSE(fs::exists(Directory / "out"));
  // The second build named this file as its output, so a failed build must not even empty it.
  EXPECT_EQ(ReadText(Existing), "keep me");
  EXPECT_EQ(fs::directory_iterator(Directory)->path().filename().string().rfind("quor", 0), std::string::npos);
  EXPECT_EQ(Quor("check " + (Directory / "missing.xml").string()).Status, 1);
  EXPECT_EQ(Quor("build").Status, 1);
  EXPECT_EQ(Quor("build --bogus x.xml").Status, 1);
}

TEST_F(ToolCommands, CheckAcceptsAValidProjectSilently) {
  const TToolResult Result = Quor("check " + Write("game.xml", Game).string());
  EXPECT_EQ(Result.Status, 0);
  EXPECT_EQ(Result.Out + Result.Err, "");
}

TEST_F(ToolCommands, EvalPrintsNineSignificantDigits) {
  // Nine digits are enough to tell any two floats apart, and they show that the division is done
  // in single precision: a double would give 0.333333333.
  EXPECT_EQ(Quor("eval '1 / 3'").Out, "0.333333343\n");
  EXPECT_EQ(Quor("eval '-sin(1) * 2'").Out, "-1.68294191\n");
  EXPECT_EQ(Quor("eval 'pow(2, 0.5) > 1 ? 1e10 : 0'").Out, "1e+10\n");
  const TToolResult Bad = Quor("eval '1 +'");
  EXPECT_EQ(Bad.Status, 1);
  EXPECT_THAT(Bad.Err, ::testing::HasSubstr("expression:1:4: expected an expression"));
}

TEST_F(ToolCommands, RunBuildsATemporaryGameAndPassesItsStatusOn) {
  const fs::path Source = Write("game.xml", Game);
  // These programs ignore their arguments and exit with 0 and 1, so the status seen here can only
  // have been passed on by quor.
  EXPECT_EQ(Quor("run " + Source.string() + " --player /bin/true").Status, 0);
  EXPECT_EQ(Quor("run " + Source.string() + " --player /bin/false").Status, 1);
}

TEST_F(ToolCommands, RenderRunsTextProjectsAndWatchesPropertiesByName) {
  const fs::path Source = Write("watch.xml", R"(<Project>
    <DefineVariable Name="Score"/>
    <Application Name="App">
      <OnUpdate><Expression Expression="Score += App.DeltaTime * 2;"/></OnUpdate>
    </Application>
  </Project>)");
  // A step of 1/16 is exact in binary, so the printed numbers need no tolerance: each frame adds
  // 0.0625 x 2 = 0.125 to Score.
  const TToolResult Result = Quor("render " + Source.string() + " --frames 2 --dt 0.0625 --watch App.Time --watch Score");
  EXPECT_EQ(Result.Status, 0) << Result.Err;
  EXPECT_EQ(Result.Out, "frame,time,App.Time,Score\n1,0.0625,0.0625,0.125\n2,0.125,0.125,0.25\n");
  const TToolResult Bad = Quor("render " + Source.string() + " --watch App.Caption");
  EXPECT_EQ(Bad.Status, 1);
  EXPECT_THAT(Bad.Err, ::testing::HasSubstr("--watch App.Caption: expected a property holding floats"));
}

TEST_F(ToolCommands, ClassesListsTheRegistryAndEveryCommandHasHelp) {
  const std::string Classes = Quor("classes").Out;
  EXPECT_THAT(Classes, ::testing::HasSubstr("46 Expression (TQuorExpression)"));
  // The pattern accepts any number of spaces between columns, so a change of column width doesn't
  // break it.
  EXPECT_THAT(Classes, ::testing::ContainsRegex("1 +Value +PropFloat +0 +runtime-only"));
  for (const char* Command : {"build", "run", "dump", "check", "eval", "classes"}) {
    const TToolResult Help = Quor(std::string(Command) + " --help");
    EXPECT_EQ(Help.Status, 0) << Command;
    EXPECT_THAT(Help.Out, ::testing::StartsWith(std::string("usage: quor ") + Command)) << Command;
  }
}

} // namespace
