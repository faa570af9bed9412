// Key names and enumeration names in the text format: reading, dumping back, and the warnings of check.
#include "tests/support/dump_rebuild.h"
#include "tests/support/child_process.h"
#include "tests/support/fatal_error_capture.h"
#include "audio/track_entry.h"
#include "tools/format/key_text.h"
#include "world/animators/animator_simple.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace quor::test {
namespace {

using ::testing::HasSubstr;

// Checks the readable forms of stored values: bracketed key names, enumeration names and the word
// forever. The KeyText tests call the conversion functions directly, ReadableValues sends whole
// projects through reading, writing and dumping, and CheckCommand runs the built quor program to
// see its exit status and error output. A value without a name must survive as a number, and a
// doubtful value gives a warning while the project still loads.
class ReadableValues : public ThrowingFatalErrors {
protected:
  tools::TTextProject Read(const std::string& Xml) { return tools::ReadTextProject(tools::TSourceFile("game.xml", Xml)); }

  // The dump of what Xml builds, after checking that the dump builds back to the same data.
  std::string DumpOf(const std::string& Xml) {
    // Each dump is also a round-trip check: the text must build the same bytes before the caller
    // looks at its wording.
    const std::vector<std::uint8_t> Data = WriteProjectData(*Read(Xml).Root);
    std::string Text;
    EXPECT_EQ(RebuildFromDump(Data, Text), Data) << Text;
    return Text;
  }
};

TEST(KeyText, NamesStandForTheirSlotsAndEveryByteReadsBack) {
  // Text without brackets is kept letter by letter, so Left stays four characters. [91] is the
  // code of the opening bracket, which cannot be written plainly, while a closing bracket on its
  // own can. [f12] and [mouse] share one slot, so they store the same character.
  const struct {
    const char* Text;
    const char* Stored;
  } Cases[] = {
      {"[left][right]a", "%'a"}, {"[up][down]", "&("},     {"[space][enter]", " \r"}, {"[mouse]", "{"},
      {"[f12]", "{"},            {"Left", "Left"},         {"[91]x]", "[x]"},         {"[escape][tab]", "\x1b\t"},
      {"[shift][ctrl]", "\x10\x11"}, {"", ""},
  };
  for (const auto& Case : Cases) {
    std::string Stored;
    // ParseKeyText returns an error text or nothing, so nullopt means success; the keys themselves
    // arrive in Stored.
    EXPECT_EQ(tools::ParseKeyText(Case.Text, Stored), std::nullopt) << Case.Text;
    EXPECT_EQ(Stored, Case.Stored) << Case.Text;
  }
  // Starts at 1 because code 0 is refused, as the next test shows with [0].
  for (int Byte = 1; Byte < 256; ++Byte) {
    const std::string One(1, static_cast<char>(Byte));
    std::string Again;
    // Stops at the first byte that does not parse, since Again would then hold nothing worth
    // comparing.
    ASSERT_EQ(tools::ParseKeyText(tools::FormatKeyText(One), Again), std::nullopt) << Byte;
    EXPECT_EQ(Again, One) << Byte << " written as " << tools::FormatKeyText(One);
  }
  // Writing prefers names to codes. The slot shared by [f12] and [mouse] comes back as [mouse].
  EXPECT_EQ(tools::FormatKeyText("%'a{ "), "[left][right]a[mouse][space]");
}

TEST(KeyText, RefusesWhatNamesNoKey) {
  // The numbers 0 and 256 lie just outside the range 1 to 255 on either side.
  const struct {
    const char* Text;
    const char* Expected;
  } Cases[] = {
      {"[left", "closed by ]"},
      {"[lft]", "unknown key name [lft]: expected one of space, enter"},
      {"[f1]", "F1 to F11 have the codes of the characters p to z"},
      {"[0]", "from 1 to 255"},
      {"[256]", "from 1 to 255"},
  };
  for (const auto& Case : Cases) {
    std::string Stored;
    const auto Error = tools::ParseKeyText(Case.Text, Stored);
    // Has to be an ASSERT, because the next line dereferences the optional error.
    ASSERT_TRUE(Error) << Case.Text;
    EXPECT_THAT(*Error, HasSubstr(Case.Expected)) << Case.Text;
  }
}

TEST_F(ReadableValues, EnumerationsTakeNamesOrNumbersAndDumpWritesNames) {
  // DumpOf also proves the round trip for these values, so the checks below only concern how they
  // are written.
  const std::string Dump = DumpOf(R"(<Project>
    <Material Blend="additive" Shading="2" TexCoords="mesh"/>
    <Material Blend="7"/>
    <KeyPress Keys="[left]a[space]"/>
    <CollisionDefine Action="stop-first"/>
  </Project>)");
  // Shading was given as 2 and comes back by name. The attributes do not keep their order from the
  // input either: Blend stood first there.
  EXPECT_THAT(Dump, HasSubstr(R"(<Material Shading="wireframe" Blend="additive" TexCoords="mesh" />)"));
  // No blend mode is called 7, so the number itself is written and nothing is lost.
  EXPECT_THAT(Dump, HasSubstr(R"(<Material Blend="7" />)"));
  EXPECT_THAT(Dump, HasSubstr(R"(<KeyPress Keys="[left]a[space]" />)"));
  EXPECT_THAT(Dump, HasSubstr(R"(Action="stop-first")"));
  // The column is that of the value's first character, here 27, not that of the attribute name.
  EXPECT_FATAL(Read(R"(<Project><Material Blend="glow"/></Project>)"),
               "game.xml:1:27: bad value \"glow\" for Blend: expected one of off, alpha, additive, color, saturate, or a number");
  EXPECT_FATAL(Read(R"(<Project><KeyPress Keys="[lft]"/></Project>)"), "game.xml:1:26: bad value \"[lft]\" for Keys");
}

TEST_F(ReadableValues, ForeverIsTheLargestIterationCountAndDumpWritesItBack) {
  const auto Project = Read(R"(<Project>
    <AnimatorSimple Name="Pulse" RepeatCount="forever"/>
    <TrackEntry Name="Loop" RepeatCount="forever"/>
    <TrackEntry Name="Twice" RepeatCount="1"/>
  </Project>)");
  // The largest 32-bit signed integer, the count for which the word forever stands.
  constexpr std::int32_t Forever = 2147483647;
  // The cast to a reference throws if the name belongs to another class, so a wrong lookup cannot
  // pass unnoticed.
  EXPECT_EQ(dynamic_cast<TAnimatorSimple&>(*Project.Names.at("Pulse")).RepeatCount, Forever);
  EXPECT_EQ(dynamic_cast<TTrackEntry&>(*Project.Names.at("Loop")).RepeatCount, Forever);
  const std::string Dump = DumpOf(R"(<Project>
    <AnimatorSimple RepeatCount="2147483647"/><TrackEntry RepeatCount="forever"/><TrackEntry RepeatCount="7"/>
  </Project>)");
  // This count was given as a number: the dump picks the word from the value, not from how the
  // project wrote it.
  EXPECT_THAT(Dump, HasSubstr(R"(<AnimatorSimple RepeatCount="forever" />)"));
  EXPECT_THAT(Dump, HasSubstr(R"(<TrackEntry RepeatCount="forever" />)"));
  EXPECT_THAT(Dump, HasSubstr(R"(<TrackEntry RepeatCount="7" />)"));
  // A Repeat's iterations all run within one frame: for ever would hang the game.
  EXPECT_FATAL(Read(R"(<Project><Repeat RepeatCount="forever"/></Project>)"), "bad value \"forever\" for RepeatCount");
  // For a class that takes the word, the error message has to offer it.
  EXPECT_FATAL(Read(R"(<Project><TrackEntry RepeatCount="always"/></Project>)"), "or forever");
}

TEST_F(ReadableValues, WarningsAreLocatedAndLeaveTheProjectValid) {
  // Read returning at all shows that none of these mistakes is a fatal error.
  const auto Project = Read(R"(<Project>
    <Material Blend="7"/>
    <KeyPress Keys="Left"/>
    <SpawnModel/>
    <SetAppState/>
    <Mesh><Producers><MeshSphere Rings="2"/></Producers></Mesh>
    <Bitmap Width="9" Height="30"/>
    <Music><Instruments><Sound/></Instruments>
      <Patterns><Pattern><Notes><Note NoteNr="60" SoundIndex="1"/><Note SoundIndex="5"/></Notes></Pattern></Patterns>
    </Music>
  </Project>)");
  // Compares the whole list in order, so unwarned elements count as well: the Note with SoundIndex
  // 5 has no NoteNr and is not reported. With one instrument only index 0 is valid, so 1 is
  // already outside. A size code shifts 32 left: 9 gives 32 x 512 = 16384 pixels.
  EXPECT_THAT(Project.Warnings,
              ::testing::ElementsAre(
                  "game.xml:2:15: warning: Blend 7 has no name: expected one of off, alpha, additive, color, saturate",
                  "game.xml:3:15: warning: Keys \"Left\" watches each of its letters: write [left] for that key",
                  "game.xml:4:6: warning: SpawnModel without a Model does nothing",
                  "game.xml:5:6: warning: SetAppState without a State ends the game with an error when it runs",
                  "game.xml:6:34: warning: a sphere needs at least 3 Rings: it makes an empty mesh",
                  HasSubstr("game.xml:7:13: warning: Width 9 is a size code, 16384 pixels"),
                  HasSubstr("game.xml:7:23: warning: Height 30 is a size code, 32 pixels shifted left by it"),
                  "game.xml:9:51: warning: SoundIndex 1 lies outside the music's 1 Instruments: the game ends with an "
                  "error when the note plays"));
}

class CheckCommand : public ::testing::Test {
protected:
  // Runs the program as a user would, since the exit status and the printed messages are what
  // these tests are about.
  static TProgramResult Check(const std::vector<std::string>& Arguments) {
    // QUOR_BUILD_DIR has to be a string literal, as it is joined to the program name at compile
    // time.
    std::vector<std::string> CommandLine = {QUOR_BUILD_DIR "/quor", "check"};
    CommandLine.insert(CommandLine.end(), Arguments.begin(), Arguments.end());
    return RunProgram(CommandLine);
  }
};

TEST_F(CheckCommand, WarningsAreErrorsOnlyWithStrict) {
  TTemporaryDirectory Directory;
  const std::string Path = Directory.File("game.xml");
  // The temporary stream is destroyed at the end of this statement, which closes the file, so the
  // text is complete on disk before check reads it.
  std::ofstream(Path) << R"(<Project><KeyPress Keys="space"/></Project>)";
  const TProgramResult Lenient = Check({Path});
  // The status stays 0 although a warning is printed to the error output.
  EXPECT_EQ(Lenient.ExitStatus, 0);
  EXPECT_THAT(Lenient.Errors, HasSubstr(Path + ":1:20: warning: Keys \"space\" watches each of its letters"));
  std::ofstream(Directory.File("f1.xml")) << R"(<Project><KeyPress Keys="F1"/></Project>)";
  EXPECT_THAT(Check({Directory.File("f1.xml")}).Errors, HasSubstr("watches each of its letters: F1 to F11 cannot be watched"));
  // Same file as in the lenient run, so only the option can turn the status from 0 into 1.
  const TProgramResult Strict = Check({"--strict", Path});
  EXPECT_EQ(Strict.ExitStatus, 1);
  EXPECT_THAT(Strict.Errors, HasSubstr("1 warning, which --strict makes errors"));
}

TEST_F(CheckCommand, EveryExampleIsCleanWithStrict) {
  // Walks the subdirectories too, so a new example is covered without touching this test. A
  // missing examples directory throws and fails it.
  for (const auto& Entry : std::filesystem::recursive_directory_iterator(QUOR_SOURCE_DIR "/examples")) {
    if (Entry.path().extension() != ".xml") continue;
    const TProgramResult Result = Check({"--strict", Entry.path().string()});
    EXPECT_EQ(Result.ExitStatus, 0) << Entry.path() << "\n" << Result.Errors;
    // Error output must be empty as well, which also catches a message that leaves the exit status
    // at 0.
    EXPECT_EQ(Result.Errors, "") << Entry.path();
  }
}

} // namespace
} // namespace quor::test
