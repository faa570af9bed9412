// "did you mean": the nearest known name, found with bounded work and shown at a bounded length.
#include "tests/commands/tool_commands_fixture.h"
#include "tools/script/name_suggestions.h"

#include <gmock/gmock.h>

namespace quor::test {
namespace {

TEST(NameSuggestions, TheNearestNameWithinAFewEditsCaseIgnored) {
  const std::string Long(60, 'L');
  const struct {
    std::string Wrong;
    std::vector<std::string> Candidates;
    std::string Nearest;
  } Cases[] = {
      {"Sped", {"Speed", "Spin"}, "Speed"},
      {"Shpi", {"Ship"}, "Ship"},                  // two neighbours swapped: one edit
      {"ship", {"Ship"}, "Ship"},
      {"Model", {"Mode", "Models", "Model2", "Modal"}, "Mode"},  // the first of the nearest
      {"Cat", {"Dog"}, ""},                         // no closer than a new name
      {"Ab", {"Ab12"}, ""},                         // lengths further apart than the edits allowed
      {"Counter3", {"Counter1", "Counter0"}, "Counter1"},
      {Long + "X", {Long}, Long},                   // long names still compare, up to 64 characters
      {Long + "XYZXY", {Long}, ""},                 // beyond them, none is suggested
      {"Speed", {std::string(100000, 'S') + "peed", "Sped"}, "Sped"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(tools::NearestName(Case.Wrong, Case.Candidates), Case.Nearest) << Case.Wrong;
}

TEST(NameSuggestions, AMessageShowsTheStartOfALongNameAndItsLength) {
  EXPECT_EQ(tools::ShownName("Ship"), "Ship");
  EXPECT_EQ(tools::ShownName(std::string(64, 'a')), std::string(64, 'a'));
  EXPECT_EQ(tools::ShownName(std::string(65, 'a')), std::string(64, 'a') + "... (65 characters)");
}

// A misspelt reference to a component with a megabyte-long name: a prompt, short answer. Compared
// in full, the two names would take hours.
TEST_F(ToolCommands, AMisspeltMegabyteNameIsReportedAtOnceAndShortly) {
  const std::string Name(1 << 20, 'M');
  const std::vector<std::pair<std::string, std::string>> Uses = {
      {"<SpawnModel Model=\"" + Name + "X\"/>", "none is named 'MMMM"},
      {"<Expression Expression=\"" + Name + "X.Position.X = 1;\"/>", "not 'MMMM"},
  };
  for (const auto& [Use, Fragment] : Uses) {
    const std::filesystem::path Source = Write(
        "long.xml", "<Project><Model Name=\"" + Name + "\"/><Application><OnLoaded>" + Use + "</OnLoaded></Application></Project>");
    const TProgramResult Result = RunProgram({QUOR_BUILD_DIR "/quor", "check", Source.string()}, {}, 60);
    EXPECT_EQ(Result.ExitStatus, 1) << "-1: it did not end within a minute";
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr(Fragment));
    EXPECT_THAT(Result.Errors, ::testing::HasSubstr("... (1048577 characters)"));
    EXPECT_LT(Result.Errors.size(), 300u);
  }
}

} // namespace
} // namespace quor::test
