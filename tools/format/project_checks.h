// The checks of a component tree beyond its syntax: what is known to fail or to do nothing at run time.
#pragma once

#include "core/quor_component.h"

#include <string>
#include <vector>

namespace quor::tools {

// A finding is a warning: the project is valid data, which every dump must build back to, yet it
// fails, does nothing or not what it seems to when the game runs.
struct TCheckFinding {
  const TQuorComponent* Component;
  const TQuorProperty* Property;  // the property at fault, or none when the component as a whole is
  std::string Message;
};

// Every finding in the tree, depth first, a component before its children.
std::vector<TCheckFinding> CheckProjectTree(const TQuorComponent& Root);

} // namespace quor::tools
