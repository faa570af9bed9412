// TClassDefaults: whether a property holds the value a new component of its class holds, so that writers can leave it out.
#pragma once

#include "core/quor_component.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace quor {

class TClassDefaults {
public:
  // Whether Value, read from Property of Component, equals that property in a fresh instance of
  // Component's class (defaults set by a constructor count too). Value properties only, not lists
  // or the owned child. Texts compare by contents, an empty text alike to none: project data
  // cannot tell them apart.
  bool HoldsDefault(const TQuorComponent& Component, const TQuorProperty& Property, const TPropertyValue& Value);

private:
  // One instance per class, made on first use.
  std::unordered_map<std::type_index, std::unique_ptr<TQuorComponent>> Prototypes;
};

} // namespace quor
