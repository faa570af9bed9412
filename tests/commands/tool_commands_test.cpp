// The quor command as users run it: exit statuses, messages, and nothing written on error.
#include "core/class_ids.h"
#include "core/component_manager.h"
#include "core/property_types.h"
#include "tests/commands/tool_commands_fixture.h"
#include "tools/schema/element_names.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quor::test {
namespace {

namespace fs = std::filesystem;

// A valid project with no errors in it. The raw string lets the XML keep its own quotes, and XML
// allows a bare > inside an attribute value.
constexpr const char* Game = R"(<Project>
  <DefineVariable Name="Score"/>
  <Expression Expression="Score += 1;"/>
  <Condition Expression="Score > 10"/>
</Project>)";

// The same data is reached by two routes: straight from the source with --data-only, and by
// packing a game, dumping it to XML and building that XML again. Equal bytes at the end mean that
// neither packing nor dumping loses or reorders data.
TEST_F(ToolCommands, BuildPacksAnExecutableGameAndDumpGivesBackTheSameData) {
  const fs::path Source = Write("game.xml", Game);
  const fs::path Packed = File("game");
  ASSERT_EQ(Quor("build " + Source.string() + " -o " + Packed.string()).ExitStatus, 0);
  // The mask leaves the owner's execute bit alone, so a result other than none means that the bit
  // is set.
  EXPECT_NE(fs::status(Packed).permissions() & fs::perms::owner_exec, fs::perms::none);
  // The game is the player with the project data added, so it must be larger than the stripped
  // player that build takes when no --player is given.
  EXPECT_GT(fs::file_size(Packed), fs::file_size(fs::path(QUOR_BUILD_DIR) / "quor-player-stripped"));

  const fs::path Data = File("game.data"), Dump = File("dump.xml"), Again = File("again.data");
  ASSERT_EQ(Quor("build --data-only " + Source.string() + " -o " + Data.string()).ExitStatus, 0);
  ASSERT_EQ(Quor("dump " + Packed.string() + " -o " + Dump.string()).ExitStatus, 0);
  // The name Score does not survive packing: the dump makes up DefineVariable1 from the element
  // and a number, and uses it in the expressions too. The dump therefore differs from the source
  // as text, though both build to the same bytes.
  EXPECT_THAT(ReadTextFile(Dump), ::testing::HasSubstr("Expression=\"DefineVariable1 += 1;\""));
  ASSERT_EQ(Quor("build --data-only " + Dump.string() + " -o " + Again.string()).ExitStatus, 0);
  EXPECT_EQ(ReadTextFile(Again), ReadTextFile(Data));
  // Without -o the dump goes to standard output. Bare data must give the same text as the
  // executable that carries it.
  EXPECT_EQ(Quor("dump " + Data.string()).Output, ReadTextFile(Dump));
}

TEST_F(ToolCommands, ErrorsExitWithOneAndWriteNothing) {
  const fs::path Bad = Write("bad.xml", "<Project>\n  <Condition Expression=\"Score &gt;\"/>\n</Project>");
  const fs::path Existing = Write("existing", "keep me");
  // The same bad source is built to a path that does not exist yet, built over a file that does,
  // and checked without an output.
  for (const std::string& Arguments : {"build " + Bad.string() + " -o " + File("out").string(),
                                       "build " + Bad.string() + " -o " + Existing.string(), "check " + Bad.string()}) {
    const TProgramResult Result = Quor(Arguments);
    EXPECT_EQ(Result.ExitStatus, 1) << Arguments;
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr("bad.xml:2:36: expected an expression, found the end"));
  }
  EXPECT_FALSE(fs::exists(File("out")));
  EXPECT_EQ(ReadTextFile(Existing), "keep me");
  std::vector<std::string> Left;  // no temporary file stays behind either
  // File("") names the test's directory itself. This listing has to come before good.xml is
  // written below, and the match ignores order because directory iteration has none that can be
  // relied on.
  for (const auto& Entry : fs::directory_iterator(File(""))) Left.push_back(Entry.path().filename());
  EXPECT_THAT(Left, ::testing::UnorderedElementsAre("bad.xml", "existing"));
  EXPECT_EQ(Quor("check " + File("missing.xml").string()).ExitStatus, 1);
  const fs::path Good = Write("good.xml", "<Project><Application/></Project>");
  // The project is valid here, so the failure can come only from the player, a file that holds the
  // text "keep me".
  const TProgramResult NotAPlayer = Quor("build " + Good.string() + " --player " + Existing.string() + " -o " + File("out").string());
  EXPECT_EQ(NotAPlayer.ExitStatus, 1);
  EXPECT_THAT(NotAPlayer.Errors, ::testing::HasSubstr("is not a program"));
  EXPECT_FALSE(fs::exists(File("out")));
  // dump reads packed games and project data; a text project is refused with a message that says
  // what the file is.
  const TProgramResult DumpOfText = Quor("dump " + Good.string());
  EXPECT_EQ(DumpOfText.ExitStatus, 1);
  EXPECT_THAT(DumpOfText.Errors, ::testing::HasSubstr("good.xml is a text project"));
  // The trailing space separates the command from the path, since Quor splits its argument at
  // spaces. On Linux a directory can be opened for reading and fails only at the read, so the read
  // error has to be reported as well.
  for (const char* Command : {"check ", "dump ", "build "}) {
    const TProgramResult Result = Quor(Command + File("").string());
    EXPECT_EQ(Result.ExitStatus, 1) << Command;
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr("Is a directory")) << Command;
  }
  // Usage errors, a missing source and an unknown option, exit with 1 like errors in a project.
  EXPECT_EQ(Quor("build").ExitStatus, 1);
  EXPECT_EQ(Quor("build --bogus x.xml").ExitStatus, 1);
}

TEST_F(ToolCommands, CheckAcceptsAValidProjectSilently) {
  const TProgramResult Result = Quor("check " + Write("game.xml", Game).string());
  EXPECT_EQ(Result.ExitStatus, 0);
  // Joining both streams lets one comparison show that neither got any text.
  EXPECT_EQ(Result.Output + Result.Errors, "");
}

TEST_F(ToolCommands, EvalPrintsNineSignificantDigits) {
  // These calls pass a vector because the string overload would split the expression at its
  // spaces. The ninth digit shows single precision: 1 / 3 as a float prints 0.333333343, where a
  // double would give 0.333333333.
  EXPECT_EQ(Quor(std::vector<std::string>{"eval", "1 / 3"}).Output, "0.333333343\n");
  EXPECT_EQ(Quor(std::vector<std::string>{"eval", "-sin(1) * 2"}).Output, "-1.68294191\n");
  // pow(2, 0.5) is about 1.414, so the condition holds and the first branch is printed, in
  // exponent form because 1e10 has more than nine digits before the point.
  EXPECT_EQ(Quor(std::vector<std::string>{"eval", "pow(2, 0.5) > 1 ? 1e10 : 0"}).Output, "1e+10\n");
  const TProgramResult Bad = Quor(std::vector<std::string>{"eval", "1 +"});
  EXPECT_EQ(Bad.ExitStatus, 1);
  // The text has three characters, so column 4 is the place just past its end, where the operand
  // was expected.
  EXPECT_THAT(Bad.Errors, ::testing::HasSubstr("expression:1:4: expected an expression"));
}

TEST_F(ToolCommands, RunBuildsATemporaryGameAndPassesItsStatusOn) {
  const fs::path Source = Write("game.xml", Game);
  // /bin/true and /bin/false stand in for players: they ignore what they are given and exit with 0
  // and 1, which run has to hand on.
  EXPECT_EQ(Quor("run " + Source.string() + " --player /bin/true").ExitStatus, 0);
  EXPECT_EQ(Quor("run " + Source.string() + " --player /bin/false").ExitStatus, 1);
  // The literal is split because a hex escape takes every hex digit that follows, and the E of ELF
  // is one. With the ELF signature in front, the file gets past the test for a program and fails
  // only when it is started.
  const fs::path Broken = Write("broken-player", "\x7f" "ELF, but nothing a system can start");
  const TProgramResult Unstartable = Quor("run " + Source.string() + " --player " + Broken.string());
  EXPECT_EQ(Unstartable.ExitStatus, 1);
  EXPECT_THAT(Unstartable.Errors, ::testing::HasSubstr("quor run: cannot start the game"));
}

TEST_F(ToolCommands, RenderRunsTextProjectsAndWatchesPropertiesByName) {
  const fs::path Source = Write("watch.xml", R"(<Project>
    <DefineVariable Name="Score"/>
    <Application Name="App">
      <OnUpdate><Expression Expression="Score += App.DeltaTime * 2;"/></OnUpdate>
    </Application>
  </Project>)");
  // 0.0625 is 1/16, exact in binary, so the sums print without rounding. Score gains 0.0625 * 2 =
  // 0.125 in each frame: 0.125, then 0.25. A variable is watched by its bare name, a component's
  // property as Name.Property.
  const TProgramResult Result = Quor("render " + Source.string() + " --frames 2 --dt 0.0625 --watch App.Time --watch Score");
  EXPECT_EQ(Result.ExitStatus, 0) << Result.Errors;
  EXPECT_EQ(Result.Output, "frame,time,App.Time,Score\n1,0.0625,0.0625,0.125\n2,0.125,0.125,0.25\n");
  // A game keeps no names: its components go by those its dump gives them.
  ASSERT_EQ(Quor("build " + Source.string() + " --player " QUOR_BUILD_DIR "/quor-player -o " + File("watch").string()).ExitStatus, 0);
  // One frame gives the same 0.125 as above, now under the name that a dump would show.
  const TProgramResult Packed = Quor("render " + File("watch").string() + " --frames 1 --dt 0.0625 --watch DefineVariable1");
  EXPECT_EQ(Packed.Output, "frame,time,DefineVariable1\n1,0.0625,0.125\n") << Packed.Errors;
  // The property is refused for its type, as watched columns hold floats.
  const TProgramResult Bad = Quor("render " + Source.string() + " --watch App.Caption");
  EXPECT_EQ(Bad.ExitStatus, 1);
  EXPECT_THAT(Bad.Errors, ::testing::HasSubstr("--watch App.Caption: expected a property holding floats"));
}

// check read it as XML while render took it for project data.
TEST_F(ToolCommands, AByteOrderMarkIsSkippedByEveryCommand) {
  // The three bytes are the UTF-8 byte order mark. No split literal is needed after \xBF, since <
  // is not a hex digit.
  const fs::path Source = Write("marked.xml", "\xEF\xBB\xBF<Project><DefineVariable Name=\"Score\"/>"
                                              "<Application><OnUpdate><Expression Expression=\"Score += 1;\"/></OnUpdate>"
                                              "</Application></Project>");
  EXPECT_EQ(Quor("check " + Source.string()).ExitStatus, 0);
  // Without --dt a frame lasts 1/60 second, which as a float prints 0.0166666675. Score is 1 after
  // the single update.
  const TProgramResult Result = Quor("render " + Source.string() + " --frames 1 --watch Score");
  EXPECT_EQ(Result.ExitStatus, 0) << Result.Errors;
  EXPECT_EQ(Result.Output, "frame,time,Score\n1,0.0166666675,1\n");
}

TEST_F(ToolCommands, ClassesListsTheRegistryAndEveryCommandHasHelp) {
  const std::string Classes = Quor("classes").Output;
  EXPECT_THAT(Classes, ::testing::HasSubstr("46 Expression (TQuorExpression)"));
  // The pattern allows any number of spaces between columns, so a change of alignment does not
  // break it.
  EXPECT_THAT(Classes, ::testing::ContainsRegex("1 +Value +PropFloat +0 +runtime-only"));
  for (const char* Command : {"build", "run", "dump", "check", "eval", "classes"}) {
    const TProgramResult Help = Quor(std::string(Command) + " --help");
    EXPECT_EQ(Help.ExitStatus, 0) << Command;
    EXPECT_THAT(Help.Output, ::testing::StartsWith(std::string("usage: quor ") + Command)) << Command;
  }
}

// The class reference in docs/format.md is generated (scripts/update-class-reference); it must say
// what the registry says, defaults that constructors set included.
// The reference is checked against the registry itself, not only against the text it makes: every
// engine class under its element name and id, in id order, with a row for each of its properties.
TEST_F(ToolCommands, TheFormatDocumentEndsWithTheCurrentClassReference) {
  const std::string Reference = Quor("classes --markdown").Output;
  std::ifstream Document(QUOR_SOURCE_DIR "/docs/format.md", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as the declaration
  // of a function.
  const std::string Text((std::istreambuf_iterator<char>(Document)), std::istreambuf_iterator<char>());
  // This has to stop the test: with a shorter document the unsigned subtraction below would wrap
  // and substr would throw.
  ASSERT_GE(Text.size(), Reference.size());
  EXPECT_EQ(Text.substr(Text.size() - Reference.size()), Reference)
      << "run scripts/update-class-reference to regenerate docs/format.md";

  // At is carried from class to class, so each search starts at the heading found before it. A
  // heading out of id order lies behind that point and is not found.
  std::size_t At = 0;
  int Classes = 0;
  for (std::int32_t Id = 0; Id < class_id::FirstFree; ++Id) {
    const TQuorComponentInfo* Info = ComponentManager().GetInfoById(Id);
    // Ids may have gaps; an unused one gives null and needs no heading.
    if (!Info) continue;
    ++Classes;
    // For id 46 this looks for the heading "### Expression", an empty line, and then
    // `TQuorExpression`, class id 46.
    At = Reference.find("### " + tools::ElementNameOf(Info->ClassName) + "\n\n`" + Info->ClassName + "`, class id " +
                            std::to_string(Id) + ".\n",
                        At);
    ASSERT_NE(At, std::string::npos) << Info->ClassName << " (class id " << Id << ") is missing or out of order";
    // The section runs to the next heading. For the last class find gives npos, and substr cuts
    // the huge length down to the end of the text.
    const std::string Section = Reference.substr(At, Reference.find("\n### ", At) - At);
    // Row moves forward like At, so the rows must stand in the order of the properties.
    std::size_t Row = 0, Rows = 0;
    for (const TQuorProperty* Property : Info->GetProperties()) {
      Row = Section.find("\n| " + std::to_string(Property->PropId) + " | `" + Property->Name + "` | " +
                             PropertyTypeName(Property->PropertyType) + " | ",
                         Row);
      ASSERT_NE(Row, std::string::npos) << Info->ClassName << "." << Property->Name;
    }
    // Counting every line that starts with a bar and a space catches rows for properties that the
    // class does not have, which the search above would pass over.
    for (std::size_t Line = Section.find("\n| "); Line != std::string::npos; Line = Section.find("\n| ", Line + 1)) ++Rows;
    EXPECT_EQ(Rows, std::size_t(Info->GetProperties().GetCount()) + 1) << Info->ClassName << ": a row for each property under the heading row";
  }
  // Without a lower bound, a registry that was nearly empty would let the loop pass unnoticed.
  EXPECT_GT(Classes, 60);
}

// A quor without its players beside it (copied elsewhere, or built without them) names the one
// command that makes each, and where the build puts it.
TEST_F(ToolCommands, AMissingPlayerIsNamedWhereTheBuildPutsItWithTheCommandThatMakesIt) {
  // The copy stands alone in its directory, and quor looks for players beside its own executable,
  // so none of the three can be found.
  std::filesystem::create_directory(File("alone"));
  const std::string Tool = File("alone").string() + "/quor";
  std::filesystem::copy_file(QUOR_BUILD_DIR "/quor", Tool);
  const std::filesystem::path Source = Write("game.xml", "<Project><Application/></Project>");
  const struct {
    std::vector<std::string> Options;
    std::string Message;
  } Cases[] = {
      {{}, "no player beside quor at " + File("alone").string() + "/quor-player-stripped: run scripts/build"},
      {{"--windows"}, "no Windows player at " + File("alone").string() + "/windows/quor-player.exe: run scripts/build"},
      {{"--web"}, "no web player (quor-web-player.js) in " + File("alone").string() + "/web: run scripts/build"},
  };
  for (const auto& Case : Cases) {
    // Quor() would run the tool in the build directory, so the copy is started directly.
    std::vector<std::string> CommandLine = {Tool, "build", Source.string(), "-o", File("out").string()};
    CommandLine.insert(CommandLine.end(), Case.Options.begin(), Case.Options.end());
    const TProgramResult Result = RunProgram(CommandLine);
    EXPECT_EQ(Result.ExitStatus, 1);
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr(Case.Message));
    EXPECT_FALSE(std::filesystem::exists(File("out")));
  }
}

} // namespace
} // namespace quor::test
