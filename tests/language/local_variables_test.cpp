// Local variables of code: their scope, their hidden variables, their errors, and how dump writes them.
#include "tests/language/compiler_fixture.h"
#include "tests/support/dump_rebuild.h"
#include "tools/format/xml_project_reader.h"

#include <gmock/gmock.h>

namespace quor::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks local variables from both ends: code that declares them is compiled and run, and whole
// projects are written as data and dumped back to text. While compiling, each declaration gets a
// hidden variable, held in the fixture's list or in the project's root. The dump has to tell those
// hidden variables from the project's own by how the code uses them.
class LocalVariableCode : public CompilerTest {};

TEST_F(LocalVariableCode, AreVisibleFromTheirDeclarationToTheEndOfTheCode) {
  const struct {
    const char* Source;
    float Result;
  } Cases[] = {
      {"var T = 3; return T * T;", 9},
      {"var T; return T;", 0},
      {"var T = 2; T += 1; T *= T; return T;", 9},
      // A local declared inside a block stays visible after it.
      {"if (1) { var T = 4; } return T + 1;", 5},
      {"I = 0; while (I < 3) { var T = I * 2; I += 1; } return T;", 4},
      {"var A2 = K; var B2 = A2 + K; return B2 * A2;", 8},
  };
  for (const auto& Case : Cases) EXPECT_EQ(Run(Case.Source), Case.Result) << Case.Source;
}

TEST_F(LocalVariableCode, EachDeclarationHasAHiddenVariableOfItsOwn) {
  Run("var T = 5; X = T;");
  Run("var T = 7; A = T;");
  // The count is what tells two variables from one: X and A would get 5 and 7 even from a shared
  // T, as each code stores before it reads.
  ASSERT_EQ(LocalVariables.GetCount(), 2) << "two codes, two variables, though both say T";
  EXPECT_EQ(Variable("X"), 5);
  EXPECT_EQ(Variable("A"), 7);
  // "var T;" starts again at 0 on every run, whatever the last run left.
  EXPECT_EQ(Run("var T; T += 1; return T;"), 1);
}

TEST_F(LocalVariableCode, ErrorsAreLocated) {
  // Positions are line and column, both from 1. In "var T = T + 1;" the error points at column 9,
  // the T being read, so a declaration does not cover its own initial value.
  const struct {
    const char* Source;
    const char* Message;
  } Cases[] = {
      {"T = 1; var T = 2;", "code:1:1: the local variable 'T' is used before its declaration at code:1:8"},
      {"var T = T + 1;", "code:1:9: the local variable 'T' is used before its declaration at code:1:1"},
      {"var X = 1;", "code:1:1: the local variable 'X' has the name of a component of the project"},
      {"var Ship = 1;", "'Ship' has the name of a component"},
      {"var T = 1;\nvar T = 2;", "code:2:1: the local variable 'T' is declared twice: first at code:1:1"},
      {"var T = 1; return Tt;", "not 'Tt'"},
      {"var T 1;", "code:1:7: expected '=' or ';' after the local variable's name"},
      {"var while = 1;", "expected a local variable's name, not the word 'while'"},
  };
  for (const auto& Case : Cases) EXPECT_FATAL(Compile(Case.Source), Case.Message);
  const tools::TSourceFile File("code", "var T = 1;");
  // The lambda holds File by reference, so File has to outlive Source.
  const tools::TExpressionSource Source{File.GetText(), [&](std::size_t Offset) { return File.Locate(Offset); }};
  // Passing null gives the compiler nowhere to put locals, which makes any declaration an error.
  EXPECT_FATAL(tools::CompileExpression(Source, Names, nullptr), "local variables cannot be declared here");
}

class LocalVariableDump : public ThrowingFatalErrors {
protected:
  std::vector<std::uint8_t> Build(const std::string& Xml) {
    return WriteProjectData(*tools::ReadTextProject(tools::TSourceFile("game.xml", Xml)).Root);
  }
  // Also checks that the dump builds back to the same data, so each test that uses it covers the
  // round trip.
  std::string DumpOf(const std::string& Xml) {
    const std::vector<std::uint8_t> Data = Build(Xml);
    std::string Text;
    EXPECT_EQ(RebuildFromDump(Data, Text), Data) << Text;
    return Text;
  }
};

TEST_F(LocalVariableDump, AFullRootHasNoRoomForAnotherLocal) {
  std::string Xml = "<Project>";
  for (int I = 0; I < 253; ++I) Xml += "<DefineVariable/>";  // with the Expression, 254 children
  // T becomes the root's 255th component and U finds no room. Column 4334 is where "var U" starts:
  // 9 characters of <Project>, 253 * 17 of variables, 12 of <Expression> and 11 of "var T = 1; "
  // come before it.
  EXPECT_FATAL(Build(Xml + "<Expression>var T = 1; var U = 2;</Expression></Project>"),
               "game.xml:1:4334: no room for the local variable 'U': the project's root, which holds them, has 255 "
               "components already");
}

TEST_F(LocalVariableDump, WritesHiddenVariablesBackAsDeclarations) {
  const std::string Dump = DumpOf(R"(<Project>
    <DefineVariable Name="Score"/>
    <Expression>var Half = Score * 0.5; if (Half > 1) { var Big = 1; Score += Big; } Score -= Half;</Expression>
    <Model><OnUpdate><Expression>var Half; Score += Half;</Expression></OnUpdate></Model>
  </Project>)");
  EXPECT_THAT(Dump, HasSubstr("var Local1 = DefineVariable1 * 0.5;"));
  EXPECT_THAT(Dump, HasSubstr("var Local2 = 1;"));
  // The numbering starts again in each code, and a declaration without a value comes back with its
  // 0 written out.
  EXPECT_THAT(Dump, HasSubstr("var Local1 = 0;\n"));
  EXPECT_THAT(Dump, Not(HasSubstr("DefineVariable2")));
}

TEST_F(LocalVariableDump, KeepsVariablesThatAreNotLocalsAsTheyAre) {
  // Used by two codes, read before any store, or followed by a variable that stays: each stays a
  // variable of the project.
  const std::string Dump = DumpOf(R"(<Project>
    <Expression>var T = 1; Shared = T;</Expression>
    <Expression>Shared += 1;</Expression>
    <Expression>Kept = Kept + 1;</Expression>
    <DefineVariable Name="Shared"/>
    <DefineVariable Name="Kept"/>
  </Project>)");
  // Shared carries a value from one code to the next, and Kept counts up from run to run. As
  // locals both would lose that.
  EXPECT_THAT(Dump, HasSubstr("<DefineVariable Name=\"DefineVariable1\" />"));
  EXPECT_THAT(Dump, HasSubstr("<DefineVariable Name=\"DefineVariable2\" />"));
  EXPECT_THAT(Dump, HasSubstr("var Local1 = 1;"));
}

} // namespace
} // namespace quor::test
