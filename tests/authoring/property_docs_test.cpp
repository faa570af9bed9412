// Every property of every class the tool knows is documented for authors.
#include "tests/support/child_process.h"
#include "tools/reference/property_docs.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

namespace quor::test {
namespace {

// Read from quor classes, which registers the engine's classes only (not this test's own). A
// property row is followed by its documentation line when the property has one; a class
// registered later without entries in tools/reference/property_docs_*.cpp fails here, naming what is missing.
TEST(PropertyDocs, EveryPropertyOfEveryClassHasAMeaning) {
  const TProgramResult Result = RunProgram({QUOR_BUILD_DIR "/quor", "classes"});
  ASSERT_EQ(Result.ExitStatus, 0) << Result.Errors;
  const std::regex ClassRow(R"(^\d+ (\S+) .*)");
  const std::regex PropertyRow(R"(^ +\d+  (\S+) .*)");
  const std::regex DocumentationRow(R"(^       \S.*)");
  std::istringstream Lines(Result.Output);
  std::string Line, Class, Pending;
  int Properties = 0;
  const auto Settle = [&] {
    EXPECT_EQ(Pending, "") << "has no meaning in tools/reference/property_docs_*.cpp";
    Pending.clear();
  };
  std::smatch Match;
  while (std::getline(Lines, Line)) {
    if (std::regex_match(Line, DocumentationRow) && !std::regex_match(Line, PropertyRow)) {
      Pending.clear();
      continue;
    }
    Settle();
    if (std::regex_match(Line, Match, ClassRow)) Class = Match[1];
    if (std::regex_match(Line, Match, PropertyRow)) {
      Pending = Class + "." + std::string(Match[1]);
      ++Properties;
    }
  }
  Settle();
  EXPECT_GT(Properties, 300);
}

// Tables filled from several places at once must not hold two entries for one property: only one
// of them would ever be shown.
TEST(PropertyDocs, EachPropertyHasOneEntry) {
  std::set<std::string> Seen;
  for (const tools::TClassDocs* Class : tools::AllClassDocs())
    for (const tools::TPropertyDoc& Doc : Class->Properties)
      EXPECT_TRUE(Seen.insert(std::string(Class->Element) + "." + Doc.Property).second)
          << Class->Element << "." << Doc.Property << " has two entries";
}

} // namespace
} // namespace quor::test
