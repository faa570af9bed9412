// The walk over a tree's expression properties.
#include "tools/format/code_lists.h"

#include "core/quor_component_list.h"

namespace quor::tools {
namespace {

// Collects a tree's expression properties by recursion, appending to one shared vector.
// Runtime-only properties are skipped, and references are not followed, only owned components. An
// expression is recorded without descending into its instructions, so the order depends just on
// property and child order.
void Gather(TQuorComponent& Component, std::vector<TCodeList>& Lists) {
  for (const TQuorProperty* Property : Component.GetProperties()) {
    if (Property->RuntimeOnly) continue;
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    if (Property->PropertyType == PropExpression)
      Lists.push_back({&Component, Property});
    else if (Property->PropertyType == PropComponentList)
      for (TQuorComponent* Child : *Value.ListValue) Gather(*Child, Lists);
    else if (Property->PropertyType == PropComponent && Value.ComponentValue)
      Gather(*Value.ComponentValue, Lists);
  }
}

} // namespace

std::vector<TCodeList> CodeListsInTreeOrder(TQuorComponent& Root) {
  std::vector<TCodeList> Lists;
  Gather(Root, Lists);
  return Lists;
}

} // namespace quor::tools
