// ForEachChild: the walk over the components a component holds in its list and child properties.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

// Visits every component that Component holds directly, in descriptor order: the elements of its
// lists and code lists, and its owned child. Runtime-only properties only when IncludeRuntimeOnly.
template <typename Visit>
void ForEachChild(TQuorComponent& Component, bool IncludeRuntimeOnly, Visit&& VisitChild) {
  for (const TQuorProperty* Property : Component.GetProperties()) {
    if ((Property->RuntimeOnly && !IncludeRuntimeOnly) || !HoldsComponents(Property->PropertyType)) continue;
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    if (Property->PropertyType == PropComponent) {
      if (Value.ComponentValue) VisitChild(*Value.ComponentValue);
    } else {
      for (TQuorComponent* Child : *Value.ListValue) VisitChild(*Child);
    }
  }
}

} // namespace quor
