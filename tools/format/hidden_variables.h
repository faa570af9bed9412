// The variables at the end of the root's children that only one code list uses: what the reader
// makes of local variables, so what a dump may write as local variables again.
#pragma once

#include "core/quor_parent_component.h"

#include <map>
#include <vector>

namespace quor::tools {

struct THiddenVariableCandidates {
  // The longest run at the end of the root's children of variables that nothing but the
  // instructions of one code list refers to, in the root's order.
  std::vector<TQuorComponent*> Trailing;
  // The code list that uses each variable of Trailing.
  std::map<const TQuorComponent*, const TQuorComponentList*> CodeOf;
};

THiddenVariableCandidates FindHiddenVariableCandidates(TQuorParentComponent& Root);

} // namespace quor::tools
