// The property documentation: every property of every class the tool knows has one entry that fits it.
#include "core/component_manager.h"
#include "tests/support/child_process.h"
#include "tools/schema/element_names.h"
#include "tools/schema/property_docs.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <sstream>

namespace quor::test {
namespace {

// Read from quor classes, which registers the engine's classes only (not this test's own). A
// property row is followed by its documentation line when the property has one; a class
// registered later without entries in tools/schema/property_docs_*.cpp fails here, naming what is missing.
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
    EXPECT_EQ(Pending, "") << "has no meaning in tools/schema/property_docs_*.cpp";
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

TEST(PropertyDocs, EveryEntryNamesARegisteredPropertyAndNamesFitItsType) {
  for (const tools::TClassDocs* Class : tools::AllClassDocs()) {
    const TQuorComponentInfo* Info = tools::FindClassByElementName(Class->Element);
    ASSERT_NE(Info, nullptr) << Class->Element;
    for (const tools::TPropertyDoc& Doc : Class->Properties) {
      const TQuorProperty* Property = Info->GetProperties().FindByName(Doc.Property);
      ASSERT_NE(Property, nullptr) << Class->Element << "." << Doc.Property;
      std::set<std::string> Names;
      for (const tools::TEnumValue& Value : Doc.Values) {
        EXPECT_TRUE(Property->PropertyType == PropInteger || (Property->PropertyType == PropByte && Value.Value >= 0 &&
                                                              Value.Value <= 255))
            << Class->Element << "." << Doc.Property;
        EXPECT_TRUE(Names.insert(Value.Name).second) << Value.Name;
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(Value.Name[0]))) << Value.Name;
      }
    }
  }
}

} // namespace
} // namespace quor::test
