// A scripted run's options as quor render and the Windows and web test modes read them: one syntax
// and one set of messages, which name an option as the command line or the page's address spells it.
#include "platform/keyboard.h"
#include "tests/support/fatal_error_capture.h"
#include "tools/script/scripted_run_options.h"

#include <string>
#include <vector>

namespace quor::test {
namespace {

using tools::TOptionSource;

// Argument lists go through Read into the options reader, and the tests check either the resulting
// script and file names or the text of the fatal error. The fixture makes fatal errors throw,
// which EXPECT_FATAL relies on to catch them. Both sources use the same dashed arguments; the
// source changes how messages spell an option and which options are accepted. The last test drives
// the reader one argument at a time, as a program with options of its own would.
class ScriptedRunOptions : public ThrowingFatalErrors {};

tools::TScriptedRunOptions Read(const std::vector<std::string>& Arguments, TOptionSource Source) {
  return tools::ReadScriptedRunOptions(Arguments, 0, Source);
}

TEST_F(ScriptedRunOptions, EveryOptionReachesTheScript) {
  const tools::TScriptedRunOptions Options =
      Read({"--frames", "75", "--dt", "0.02", "--key", "20-40:right", "--key", "3:a", "--mouse", "1:600,160",
            "--out", "last.ppm", "--audio", "run.wav"},
           TOptionSource::CommandLine);
  EXPECT_EQ(Options.Script.Frames, 75);
  // The step is held twice: here with the precision of a double, and in the script narrowed to a
  // float. A float 0.02 would not equal this double literal.
  EXPECT_EQ(Options.Step, 0.02);
  EXPECT_EQ(Options.Script.Step, 0.02f);
  ASSERT_EQ(Options.Script.Keys.size(), 2u);
  EXPECT_EQ(Options.Script.Keys[0].From, 20);
  EXPECT_EQ(Options.Script.Keys[0].To, 40);
  EXPECT_EQ(Options.Script.Keys[0].Code, KeyRight);
  EXPECT_EQ(Options.Script.Keys[1].From, 3);
  // A key given for one frame, as in 3:a, has no end frame, so To tests false.
  EXPECT_FALSE(Options.Script.Keys[1].To);
  // The letter was given in lower case but its key code is the capital.
  EXPECT_EQ(Options.Script.Keys[1].Code, 'A');
  ASSERT_EQ(Options.Script.MouseMoves.size(), 1u);
  EXPECT_EQ(Options.Script.MouseMoves[0].Frame, 1);
  EXPECT_EQ(Options.Script.MouseMoves[0].X, 600);
  EXPECT_EQ(Options.Script.MouseMoves[0].Y, 160);
  EXPECT_EQ(Options.Out, "last.ppm");
  EXPECT_EQ(Options.Audio, "run.wav");
  EXPECT_TRUE(Options.Script.CaptureSound);
}

TEST_F(ScriptedRunOptions, WithoutOptionsOneFrameOfASixtiethAndNoSound) {
  const tools::TScriptedRunOptions Options = Read({}, TOptionSource::CommandLine);
  EXPECT_EQ(Options.Script.Frames, 1);
  // With no --dt the float step must be exactly this quotient, as EXPECT_EQ allows no rounding
  // difference.
  EXPECT_EQ(Options.Script.Step, 1.0f / 60);
  EXPECT_FALSE(Options.Script.CaptureSound);
}

// The page hands audio=1 over as --audio alone: the sound's checksum, not a file.
TEST_F(ScriptedRunOptions, APageAsksForTheSoundWithoutAFile) {
  // The argument after --audio is itself an option, so it must not be taken for a file name; the
  // frame count of 30 below proves it was still read.
  const tools::TScriptedRunOptions Options = Read({"--audio", "--frames", "30"}, TOptionSource::PageAddress);
  EXPECT_TRUE(Options.Script.CaptureSound);
  EXPECT_EQ(Options.Script.Frames, 30);
  EXPECT_EQ(Options.Audio, "");
}

TEST_F(ScriptedRunOptions, MessagesNameTheOptionAsItsSourceSpellsIt) {
  // Message is only a fragment of the expected text, so one error can be checked by several rows,
  // as with lfet. Some limits are derived: the key range 5-5 is refused because the end must be at
  // least the start plus one, here 6. The step 1e-50 is above zero as a double but rounds to 0 as
  // a float, and is refused as not positive.
  const struct {
    std::vector<std::string> Arguments;
    TOptionSource Source;
    const char* Message;
  } Cases[] = {
      {{"--frames", "0"}, TOptionSource::CommandLine, "--frames must be a whole number of at least 1, not '0'"},
      {{"--frames", "0"}, TOptionSource::PageAddress, "frames must be a whole number of at least 1, not '0'"},
      {{"--frames", "2x"}, TOptionSource::CommandLine, "not '2x'"},
      {{"--frames"}, TOptionSource::CommandLine, "--frames needs a value"},
      {{"--dt", "1e-50"}, TOptionSource::CommandLine, "--dt must be a positive number of seconds"},
      {{"--dt", "+1"}, TOptionSource::PageAddress, "dt must be a positive number of seconds, not '+1'"},
      {{"--key", "space"}, TOptionSource::PageAddress, "key wants FROM[-TO]:KEY, not 'space'"},
      {{"--key", "5-5:a"}, TOptionSource::CommandLine, "--key's end frame must be a whole number of at least 6"},
      {{"--key", "2:lfet"}, TOptionSource::PageAddress, "unknown key 'lfet'"},
      {{"--key", "2:lfet"}, TOptionSource::PageAddress, "did you mean left?"},
      {{"--mouse", "3:10"}, TOptionSource::CommandLine, "--mouse wants FRAME:X,Y, not '3:10'"},
      {{"--mouse", "3:1,-4"}, TOptionSource::PageAddress, "mouse's Y must be a whole number of at least 0"},
      {{"--out", ""}, TOptionSource::CommandLine, "--out needs a file name"},
      {{"--audio", ""}, TOptionSource::CommandLine, "--audio needs a file name"},
      {{"--fast"}, TOptionSource::CommandLine, "unknown option --fast"},
      {{"--frame", "3"}, TOptionSource::CommandLine, "unknown option --frame; did you mean --frames?"},
      {{"--frame", "3"}, TOptionSource::PageAddress, "unknown option frame; did you mean frames?"},
      // A page shows its picture on the canvas: it writes no file.
      {{"--out", "shot.ppm"}, TOptionSource::PageAddress, "unknown option out"},
      // A test mode takes nothing else, and says what it takes.
      {{"--fast"}, TOptionSource::CommandLine, "(a test run takes --frames N, --dt SECONDS, --key FROM[-TO]:KEY"},
      {{"--fast"}, TOptionSource::PageAddress, "(a test page takes frames=N, dt=SECONDS, key=FROM[-TO]:KEY"},
  };
  // A row also fails when Read returns normally, because EXPECT_FATAL then reports the missing
  // error.
  for (const auto& Case : Cases) EXPECT_FATAL(Read(Case.Arguments, Case.Source), Case.Message);
}

TEST_F(ScriptedRunOptions, TheCallersOwnOptionsAreLeftToIt) {
  const std::vector<std::string> Arguments = {"game.xml", "--every", "2", "--frames", "4"};
  tools::TScriptedRunReader Reader(TOptionSource::CommandLine);
  std::size_t I = 0;
  // The file name and --every are not the reader's: it returns false and leaves the index alone,
  // so the caller can handle the argument at that place.
  EXPECT_FALSE(Reader.Read(Arguments, I));
  I = 1;
  EXPECT_FALSE(Reader.Read(Arguments, I));
  EXPECT_EQ(I, 1u);
  I = 3;
  EXPECT_TRUE(Reader.Read(Arguments, I));
  // After an accepted option the index stands on its last used argument, here the 4 at index 4, so
  // that a caller's loop goes on with its usual increment.
  EXPECT_EQ(I, 4u);
  EXPECT_EQ(Reader.Options().Script.Frames, 4);
  // The caller passes in its own option names so that they too can be suggested for a misspelling.
  EXPECT_FATAL(Reader.RefuseUnknown("--evry", {"--every"}), "unknown option --evry; did you mean --every?");
  try {
    Reader.RefuseUnknown("--evry", {"--every"});
  } catch (const TQuorFatalError& Error) {
    // The list of what a test run or page takes must not appear here, since a caller with further
    // options takes more than that list says.
    EXPECT_THAT(Error.what(), ::testing::Not(::testing::HasSubstr("takes")));
  }
}

} // namespace
} // namespace quor::test
