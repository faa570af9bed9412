// The expression properties of a component tree in one fixed order, which the reader and the
// writer share so that hidden variables keep their places.
#pragma once

#include "core/quor_component.h"

#include <vector>

namespace quor::tools {

struct TCodeList {
  TQuorComponent* Owner;
  const TQuorProperty* Property;  // a PropExpression property of Owner
};

// Depth first: a component's properties in their order, a list's components in theirs.
std::vector<TCodeList> CodeListsInTreeOrder(TQuorComponent& Root);

} // namespace quor::tools
