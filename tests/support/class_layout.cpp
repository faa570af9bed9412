// Comparing registered classes with their expected layout.
#include "tests/support/class_layout.h"

#include "core/component_manager.h"

#include <gtest/gtest.h>

namespace quor::test {

void ExpectClassLayout(const TClassLayout& Layout) {
  const TQuorComponentInfo* Info = ComponentManager().GetInfoById(Layout.Id);
  ASSERT_NE(Info, nullptr) << Layout.Id;
  EXPECT_EQ(Info->ClassName, Layout.Name);
  std::vector<std::string> Names;
  for (const TQuorProperty* Property : Info->GetProperties()) Names.push_back(Property->Name);
  EXPECT_EQ(Names, Layout.Properties) << Layout.Name;
}

} // namespace quor::test
