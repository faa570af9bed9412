// The files quor writes: never over its own input, through links to their targets, into devices
// and pipes as they are, the old file kept when writing fails, and failed standard output reported.
#include "tests/commands/tool_commands_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace quor::test {
namespace {

namespace fs = std::filesystem;

// Runs the built quor program as a child process and checks where its output lands, what status
// and error text it ends with, and what is left on disk. SetUp gives a test a project source, a
// packed game and a data file in a temporary directory, and the tests use these as inputs and as
// bytes to compare with. Quor and RunProgram hand back the output as text, while QuorInto and the
// direct TChildProcess runs serve where a standard stream must be a named file. Failures are
// provoked through the system, with links, pipes, full devices, size limits and permission bits,
// so the messages checked carry the system's own reasons.
constexpr const char* Game = "<Project><Application Caption=\"Kept\"/></Project>";

class OutputFiles : public ToolCommands {
protected:
  // The assertions are fatal, so a failed build here skips the test body instead of letting it run
  // on missing files. Tests that count directory entries rely on exactly three files being made:
  // game.xml, game and game.data.
  void SetUp() override {
    Source = Write("game.xml", Game);
    ASSERT_EQ(Quor("build " + Source.string() + " --player " QUOR_BUILD_DIR "/quor-player -o " + Packed.string()).ExitStatus, 0);
    ASSERT_EQ(Quor("build --data-only " + Source.string() + " -o " + Data.string()).ExitStatus, 0);
  }
  // quor with standard output into OutputPath: its exit status and standard error.
  std::pair<int, std::string> QuorInto(const std::vector<std::string>& Arguments, const std::string& OutputPath) const {
    std::vector<std::string> CommandLine = {QUOR_BUILD_DIR "/quor"};
    CommandLine.insert(CommandLine.end(), Arguments.begin(), Arguments.end());
    // The file lies in the test's directory and counts as an entry there, which matters to a test
    // that counts what is left.
    const std::string Errors = At("errors.txt");
    TChildProcess Child(CommandLine, {}, OutputPath, Errors);
    // Braces evaluate from left to right, so the child has ended before its errors are read. A
    // child still running after 60 seconds gives -1, which no real exit status equals.
    return {Child.WaitForExit(60).value_or(-1), ReadTextFile(Errors)};
  }

  // At(".") spells the same directory another way, which the tests use to name one file by two
  // different paths.
  std::string At(const char* Name) const { return Directory.File(Name); }

  // Packed and Data are mere paths until SetUp builds the files. Their initialisers call At, which
  // works because Directory belongs to the base class and is constructed first.
  fs::path Source, Packed = At("game"), Data = At("game.data");
};

TEST_F(OutputFiles, AnOutputThatIsTheInputIsRefusedAndNothingIsWritten) {
  // The input is also reached through a symbolic link, a hard link and a dotted path. Comparing
  // the path texts would catch just the plain repeats.
  fs::create_symlink(Source, At("source-link"));
  // A hard link has a path of its own even after links are resolved, so recognising it takes the
  // identity of the file, not its name.
  fs::create_hard_link(Packed, At("game-copy"));
  const std::string Dotted = At(".") + "/game.xml";
  const std::string PackedText = ReadTextFile(Packed);
  // In the last command the output is the player, not the project source: a file read for any part
  // of the build counts as input.
  for (const std::string& Arguments :
       {"build " + Source.string() + " -o " + Source.string(), "build " + Source.string() + " -o " + Dotted,
        "build " + Source.string() + " -o " + At("source-link"), "build --data-only " + Source.string() + " -o " + Dotted,
        "dump " + Packed.string() + " -o " + Packed.string(), "dump " + Packed.string() + " -o " + At("game-copy"),
        "render " + Packed.string() + " --out " + At("game-copy"),
        "build " + Source.string() + " --player " + Packed.string() + " -o " + Packed.string()}) {
    const TProgramResult Result = Quor(Arguments);
    EXPECT_EQ(Result.ExitStatus, 1) << Arguments;
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr("itself (nothing written)")) << Arguments;
  }
  // Checked after the whole loop, since damage from any one command would still show here. The
  // hard link shares its content with Packed, so this covers it too.
  EXPECT_EQ(ReadTextFile(Source), Game);
  EXPECT_EQ(ReadTextFile(Packed), PackedText);
  // Writing a new file and renaming it over the link would have left a regular file here.
  EXPECT_TRUE(fs::is_symlink(At("source-link")));
}

TEST_F(OutputFiles, SymbolicLinksAreWrittenThroughToTheirTargets) {
  Write("target.data", "old");
  // The target is relative to the link's directory, not to the working directory of quor. Resolved
  // wrongly, it would leave target.data holding "old".
  fs::create_symlink("target.data", At("link"));                   // relative, beside it
  fs::create_symlink(At("missing.data"), At("dangling"));          // a target still to be made
  for (const char* Link : {"link", "dangling"}) {
    const TProgramResult Result = Quor("build --data-only " + Source.string() + " -o " + At(Link));
    EXPECT_EQ(Result.ExitStatus, 0) << Result.Errors;
    EXPECT_TRUE(fs::is_symlink(At(Link))) << Link;
  }
  // Data came from the same source with the same options, so the bytes must agree.
  EXPECT_EQ(ReadTextFile(At("target.data")), ReadTextFile(Data));
  EXPECT_EQ(ReadTextFile(At("missing.data")), ReadTextFile(Data));
}

TEST_F(OutputFiles, PipesAndDevicesAreWrittenNotReplaced) {
  const std::string Pipe = At("pipe");
  ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
  // Held open for reading and writing, so that neither side waits for the other to open it.
  const int Reader = open(Pipe.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  const std::string Expected = Quor("dump " + Data.string()).Output;
  // quor ends before anything is read, so the dump has to fit in the pipe's buffer. The bytes
  // survive its exit because Reader keeps the pipe open.
  EXPECT_EQ(QuorInto({"dump", Data.string(), "-o", Pipe}, "").first, 0);
  std::string Received;
  char Buffer[4096];
  // End of file never comes, as Reader itself holds a writing end. The loop therefore stops at the
  // expected size, or after five seconds without data, and a short dump shows as a mismatch
  // instead of a hang.
  for (pollfd Wait{Reader, POLLIN, 0}; Received.size() < Expected.size() && poll(&Wait, 1, 5000) > 0;)
    Received.append(Buffer, static_cast<std::size_t>(std::max<ssize_t>(0, read(Reader, Buffer, sizeof Buffer))));
  close(Reader);
  EXPECT_EQ(Received, Expected);
  EXPECT_TRUE(fs::is_fifo(Pipe));

  // Devices made here need the right to make them; without it the pipe above has to do.
  const std::string Null = At("null"), Full = At("full");
  // Numbers 1,3 and 1,7 are Linux's null and full devices. With nodes of its own, a tool that
  // replaced its output would destroy these and not the ones in /dev.
  if (mknod(Null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 || mknod(Full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "cannot make device nodes here";
  EXPECT_EQ(Quor("build --data-only " + Source.string() + " -o " + Null).ExitStatus, 0);
  EXPECT_TRUE(fs::is_character_file(Null));
  // The full device can be opened but refuses the bytes, so this error arises in writing, not in
  // opening.
  const TProgramResult OnFull = Quor("dump " + Data.string() + " -o " + Full);
  EXPECT_EQ(OnFull.ExitStatus, 1);
  EXPECT_THAT(OnFull.Errors, ::testing::HasSubstr("cannot write " + Full + ": No space left on device"));
  EXPECT_TRUE(fs::is_character_file(Full));
}

TEST_F(OutputFiles, APictureThatFailsToWriteKeepsTheOldFile) {
  const fs::path Picture = Write("frame.png", "the old picture");
  // A file size limit of 1 KiB, its signal ignored, makes every larger write fail.
  const std::string Render = "ulimit -f 1; trap '' XFSZ; exec " QUOR_BUILD_DIR "/quor render " QUOR_SOURCE_DIR
                             "/examples/shapes.xml --out " + Picture.string();
  // An ignored signal stays ignored across exec. Otherwise the signal would kill quor at the
  // limit, before it could report the failed write.
  const TProgramResult Result = RunProgram({"sh", "-c", Render});
  EXPECT_EQ(Result.ExitStatus, 1);
  EXPECT_THAT(Result.Errors, ::testing::HasSubstr("cannot write " + Picture.string() + ": File too large"));
  EXPECT_EQ(ReadTextFile(Picture), "the old picture");
  // The four are the three files from SetUp and frame.png.
  EXPECT_EQ(std::distance(fs::directory_iterator(Directory.File("")), fs::directory_iterator()), 4);  // no temporary left
}

TEST_F(OutputFiles, AStandardOutputThatCannotBeWrittenIsAnError) {
  const fs::path Watched = Write("watched.xml", "<Project><Application Name=\"App\"/></Project>");
  for (const std::vector<std::string>& Arguments :
       std::vector<std::vector<std::string>>{{"dump", Data.string()},
                                             {"classes"},
                                             {"eval", "1 + 2"},
                                             {"render", Watched.string(), "--frames", "3", "--watch", "App.Time"},
                                             {"--help"}}) {
    // /dev/full opens normally and fails on writing. A buffered stream may accept output as short
    // as that of eval and fail when flushed, so success can't be decided before the flush.
    const auto [Status, Errors] = QuorInto(Arguments, "/dev/full");
    EXPECT_EQ(Status, 1) << Arguments[0];
    EXPECT_THAT(Errors, ::testing::HasSubstr("cannot write standard output: No space left on device")) << Arguments[0];
  }
}

TEST_F(OutputFiles, WarningsThatCannotBeWrittenAreAnError) {
  const fs::path Suspect = Write("suspect.xml", "<Project><Application><OnLoaded><SpawnModel/></OnLoaded></Application></Project>");
  for (const std::vector<std::string>& Arguments : std::vector<std::vector<std::string>>{
           {"check", Suspect.string()}, {"build", "--data-only", Suspect.string(), "-o", At("suspect.data")}}) {
    std::vector<std::string> CommandLine = {QUOR_BUILD_DIR "/quor"};
    CommandLine.insert(CommandLine.end(), Arguments.begin(), Arguments.end());
    // Standard error is the full device here, so no message can be read back and the exit status
    // is the one sign of failure.
    TChildProcess Child(CommandLine, {}, "", "/dev/full");
    EXPECT_EQ(Child.WaitForExit(60), 1) << Arguments[0];
  }
}

TEST_F(OutputFiles, RenderRefusesOutputsItCouldNotWriteBeforeItsFirstFrame) {
  const fs::path Watched = Write("watched.xml", "<Project><Application Name=\"App\"/></Project>");
  fs::create_directory(At("folder"));
  const std::string Missing = At("missing") + "/shot.png";
  // With --every 2 the first picture of shot-%d.png is shot-2.png, so that name appears in the
  // message and clashes with --audio. The long run asks for 2,000,000,000 x 0.1 = 200,000,000
  // seconds of sound, while the 32-bit sizes of a WAV file end at 4 GiB, about 21 bytes a second.
  const struct {
    std::vector<std::string> Options;
    std::string Message;
  } Cases[] = {
      {{"--out", Missing}, "cannot write " + Missing + ": No such file or directory"},
      {{"--out", At("folder")}, "cannot write " + At("folder") + ": Is a directory"},
      {{"--out", At("missing") + "/shot-%d.png", "--every", "2"}, "cannot write " + At("missing") + "/shot-2.png"},
      {{"--audio", At("missing") + "/sound.wav"}, "cannot write " + At("missing") + "/sound.wav"},
      // Two outputs in one file would leave only the one written last.
      {{"--out", At("both.png"), "--audio", At("both.png")}, "--out and --audio both name " + At("both.png")},
      {{"--out", At("both.png"), "--audio", At(".") + "/both.png"}, "--out and --audio both name"},
      {{"--out", At("shot-%d.png"), "--every", "2", "--audio", At("shot-2.png")}, "--out and --audio both name"},
      // Run to the end, this would take hours before finding its sound too long for the file.
      {{"--audio", At("long.wav"), "--frames", "2000000000", "--dt", "0.1"}, "more sound than a WAV file holds"},
  };
  for (const auto& Case : Cases) {
    // Watching App.Time makes a frame that runs print something, so empty output proves that none
    // ran.
    std::vector<std::string> CommandLine = {QUOR_BUILD_DIR "/quor", "render", Watched.string(), "--watch", "App.Time"};
    CommandLine.insert(CommandLine.end(), Case.Options.begin(), Case.Options.end());
    const TProgramResult Result = RunProgram(CommandLine, {}, 60);
    EXPECT_EQ(Result.ExitStatus, 1) << Case.Options[1];
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr(Case.Message));
    EXPECT_EQ(Result.Output, "") << "frames ran before the output was found unwritable";
  }
  // A check that tries an output by creating it must not leave the empty file behind.
  EXPECT_FALSE(fs::exists(At("long.wav")));
  EXPECT_FALSE(fs::exists(At("both.png")));
  EXPECT_FALSE(fs::exists(At("shot-2.png")));
  EXPECT_EQ(std::distance(fs::directory_iterator(At("folder")), fs::directory_iterator()), 0);
}

// As cp refuses them (also when root, who could replace them): the reason, status 1, the file as it was.
TEST_F(OutputFiles, AReadOnlyFileAndTheRunningToolAreNotReplaced) {
  const std::string Locked = At("locked");
  std::ofstream(Locked) << "kept";
  // The system lets root write in spite of these bits, so under root the refusal has to come from
  // the tool looking at them.
  fs::permissions(Locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // A copy of the tool with its player beside it, as the build leaves them.
  fs::create_directory(At("bin"));
  // The cases start this copy, because the output must be the very program that runs. Were it
  // overwritten, the build's own quor would be unharmed.
  const std::string Tool = At("bin") + "/quor";
  fs::copy_file(QUOR_BUILD_DIR "/quor", Tool);
  fs::copy_file(QUOR_BUILD_DIR "/quor-player-stripped", At("bin") + "/quor-player-stripped");
  fs::create_symlink(Tool, At("tool-link"));
  const std::string ToolBytes = ReadTextFile(Tool);
  const struct {
    std::vector<std::string> CommandLine;
    std::string Message;
  } Cases[] = {
      {{Tool, "build", Source.string(), "-o", Locked}, "cannot write " + Locked + ": Permission denied"},
      {{Tool, "build", "--data-only", Source.string(), "-o", Locked}, "cannot write " + Locked + ": Permission denied"},
      {{Tool, "dump", Packed.string(), "-o", Locked}, "cannot write " + Locked + ": Permission denied"},
      {{Tool, "render", Source.string(), "--out", Locked}, "cannot write " + Locked + ": Permission denied"},
      {{Tool, "build", Source.string(), "-o", Tool}, "cannot write " + Tool + ": it is the running program"},
      {{Tool, "build", Source.string(), "-o", At("tool-link")}, "it is the running program " + Tool + " itself (nothing written)"},
  };
  // Counts the names directly in the test's directory, taken once all files and links of the test
  // exist.
  const auto Entries = [&] { return std::distance(fs::directory_iterator(At(".")), fs::directory_iterator()); };
  const auto Before = Entries();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(::testing::PrintToString(Case.CommandLine));
    const TProgramResult Result = RunProgram(Case.CommandLine, {}, 60);
    EXPECT_EQ(Result.ExitStatus, 1);
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr(Case.Message));
  }
  EXPECT_TRUE(ReadTextFile(Locked) == "kept");
  EXPECT_EQ(fs::status(Locked).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Compared inside EXPECT_TRUE, so that a failure does not print the whole program.
  EXPECT_TRUE(ReadTextFile(Tool) == ToolBytes);
  EXPECT_EQ(Entries(), Before) << "a temporary file was left behind";
}

} // namespace
} // namespace quor::test
