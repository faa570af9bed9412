// Naming the targets of references in tree order.
#include "tools/format/generated_names.h"

#include "core/component_manager.h"
#include "tools/schema/element_names.h"

#include <set>
#include <vector>

namespace quor::tools {
namespace {

// Components in tree order (a component before the ones it holds) and the ones references name.
void CollectReferences(TQuorComponent& Component, std::set<const TQuorComponent*>& Referenced,
                       std::vector<TQuorComponent*>& Order) {
  // Added before its children are visited, which gives Order the tree order that the numbering
  // follows.
  Order.push_back(&Component);
  for (const TQuorProperty* Property : Component.GetProperties()) {
    if (Property->RuntimeOnly) continue;
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    switch (Property->PropertyType) {
    // A reference is only noted, not followed: its target is visited where the tree holds it.
    // Following it could visit components twice or go round in circles.
    case PropComponentRef:
      if (Value.ComponentValue) Referenced.insert(Value.ComponentValue);
      break;
    case PropPropertyRef:
      if (Value.PropertyRefValue.Component) Referenced.insert(Value.PropertyRefValue.Component);
      break;
    case PropComponentList:
    // Code is walked like any other list, so what its instructions refer to gets a name too.
    case PropExpression:
      for (TQuorComponent* Child : *Value.ListValue) CollectReferences(*Child, Referenced, Order);
      break;
    case PropComponent:
      if (Value.ComponentValue) CollectReferences(*Value.ComponentValue, Referenced, Order);
      break;
    default: break;
    }
  }
}

} // namespace

// Collects first and names afterwards, because a reference may point to a component that comes
// earlier in the tree.
TComponentNames GenerateReferencedNames(TQuorComponent& Root) {
  std::set<const TQuorComponent*> Referenced;
  std::vector<TQuorComponent*> Order;
  CollectReferences(Root, Referenced, Order);
  std::map<std::string, int> Counts;
  TComponentNames Names;
  for (TQuorComponent* Component : Order) {
    // Skipped components use up no number: of three Models where only the first and third are
    // referenced, those become Model1 and Model2.
    if (!Referenced.count(Component)) continue;
    const std::string Element = ElementNameOf(Component->GetInfo().ClassName);
    Names[Element + std::to_string(++Counts[Element])] = Component;
  }
  return Names;
}

} // namespace quor::tools
