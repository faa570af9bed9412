// Test helper: a registered class's id, name and persisted property order, as project data fixes them.
#pragma once

#include <string>
#include <vector>

namespace quor::test {

struct TClassLayout {
  int Id;
  const char* Name;
  std::vector<std::string> Properties;
};

// Expects the class registered under Layout.Id to have that name and those properties in that order.
void ExpectClassLayout(const TClassLayout& Layout);

} // namespace quor::test
