// Comparing property values with those of a prototype of the class.
#include "core/class_defaults.h"

#include "core/component_manager.h"

#include <cstring>

namespace quor {
namespace {

// Decides whether a property value equals its default. The default is the property's StartValue if
// it has one, otherwise the value read from a prototype that is created once per class and kept.
// Texts are then compared by content, property references with their own equality, and other types
// byte by byte.
bool SameText(const char* A, const char* B) {
  if (!A || !*A || !B || !*B) return (!A || !*A) && (!B || !*B);
  return std::strcmp(A, B) == 0;
}

} // namespace

bool TClassDefaults::HoldsDefault(const TQuorComponent& Component, const TQuorProperty& Property,
                                  const TPropertyValue& Value) {
  TPropertyValue Default;
  if (Property.StartValue) {
    std::memcpy(&Default, Property.StartValue, PropertyStorageSize(Property.PropertyType));
  } else {
    // typeid gives the object's runtime class, so a derived class gets its own prototype.
    std::unique_ptr<TQuorComponent>& Prototype = Prototypes[typeid(Component)];
    if (!Prototype) Prototype.reset(Component.GetInfo().Create(nullptr));
    Prototype->GetProperty(Property, Default);
  }
  switch (Property.PropertyType) {
  case PropString: return SameText(Value.StringValue, Default.StringValue);
  case PropPropertyRef: return Value.PropertyRefValue == Default.PropertyRefValue;
  default: return std::memcmp(&Value, &Default, PropertyStorageSize(Property.PropertyType)) == 0;
  }
}

} // namespace quor
