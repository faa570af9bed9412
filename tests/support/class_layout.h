// Test helper: a registered class's id, name and persisted property order and types, as project data fixes them.
#pragma once

#include "core/property_types.h"

#include <string>
#include <vector>

namespace quor::test {

struct TClassLayout {
  int Id;
  const char* Name;
  std::vector<std::string> Properties;
  // The property types in the same order, and the properties that are runtime-only; both are
  // checked only when types are given.
  std::vector<TPropertyType> Types = {};
  std::vector<std::string> RuntimeOnly = {};
};

// Expects the class registered under Layout.Id to have that name and those properties (and types, and runtime-only ones) in that order.
void ExpectClassLayout(const TClassLayout& Layout);

} // namespace quor::test
