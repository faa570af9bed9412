// Comparing registered classes with their expected layout.
#include "tests/support/class_layout.h"

#include "core/component_manager.h"

#include <gtest/gtest.h>

namespace quor::test {

// Looks up a registered class by its id and compares its name and property list with an expected
// layout. The properties are gathered in registry order into parallel lists of names and types,
// plus the runtime-only names, so one failed comparison shows a whole list at once.
void ExpectClassLayout(const TClassLayout& Layout) {
  const TQuorComponentInfo* Info = ComponentManager().GetInfoById(Layout.Id);
  // ASSERT_NE returns from this function alone: Info is not read when null, but the calling test
  // goes on.
  ASSERT_NE(Info, nullptr) << Layout.Id;
  EXPECT_EQ(Info->ClassName, Layout.Name);
  std::vector<std::string> Names;
  std::vector<std::string> Types;  // by name, so that a mismatch reads well
  std::vector<std::string> RuntimeOnly;
  for (const TQuorProperty* Property : Info->GetProperties()) {
    Names.push_back(Property->Name);
    Types.push_back(PropertyTypeName(Property->PropertyType));
    if (Property->RuntimeOnly) RuntimeOnly.push_back(Property->Name);
  }
  EXPECT_EQ(Names, Layout.Properties) << Layout.Name;
  if (Layout.Types.empty()) return;
  std::vector<std::string> ExpectedTypes;
  for (const TPropertyType Type : Layout.Types) ExpectedTypes.push_back(PropertyTypeName(Type));
  EXPECT_EQ(Types, ExpectedTypes) << Layout.Name;
  EXPECT_EQ(RuntimeOnly, Layout.RuntimeOnly) << Layout.Name;
}

} // namespace quor::test
