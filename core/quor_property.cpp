// Property descriptors: declaration helpers and look-ups.
#include "core/quor_property.h"

#include <cxxabi.h>  // readable class names for error messages

#include <cstdlib>
#include <memory>

namespace quor {

// Fills in the property descriptors of a class and finds them again. AddProperty appends a
// descriptor and returns it, and the helpers change that descriptor and return it too, so a
// declaration can chain them. The Default helpers write the DefaultValue member of their own type,
// which must be the one that PropertyType uses.
TQuorProperty& TQuorProperty::Default(float Value) {
  DefaultValue.FloatValue = Value;
  return *this;
}
TQuorProperty& TQuorProperty::Default(const TVector3& Value) {
  DefaultValue.Vector3Value = Value;
  return *this;
}
TQuorProperty& TQuorProperty::Default(const TColor4& Value) {
  DefaultValue.ColorValue = Value;
  return *this;
}
TQuorProperty& TQuorProperty::Default(const TRect4& Value) {
  DefaultValue.RectValue = Value;
  return *this;
}
TQuorProperty& TQuorProperty::DefaultInteger(std::int32_t Value) {
  DefaultValue.IntegerValue = Value;
  return *this;
}
TQuorProperty& TQuorProperty::DefaultByte(std::uint8_t Value) {
  DefaultValue.ByteValue = Value;
  return *this;
}
TQuorProperty& TQuorProperty::DefaultTrue() { return DefaultByte(255); }
TQuorProperty& TQuorProperty::Runtime() {
  RuntimeOnly = true;
  return *this;
}

std::string ReadableClassName(const std::type_info& Type) {
  int Status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> Demangled(abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status),
                                                          std::free);
  std::string Name = Status == 0 && Demangled ? Demangled.get() : Type.name();
  const std::size_t Scope = Name.rfind("::");
  // For quor::TQuorComponent the last separator is at 4, so the name starts at 6 and reads
  // TQuorComponent.
  return Scope == std::string::npos ? Name : Name.substr(Scope + 2);
}

TQuorProperty& TQuorPropertyList::AddProperty(const char* Name, TPropertyLocator Location, TPropertyType Type) {
  auto* Property = new TQuorProperty();
  Property->Name = Name;
  Property->Location = Location;
  Property->PropertyType = Type;
  // Ids follow the order of declaration and project data stores them, so inserting or moving a
  // declaration changes what existing data refers to.
  Property->PropId = static_cast<std::uint8_t>(NextPropId++);
  Add(Property);
  return *Property;
}

const TQuorProperty* TQuorPropertyList::GetPropertyById(std::int32_t Id) const {
  for (const TQuorProperty* Property : *this)
    if (Property->PropId == Id) return Property;
  return nullptr;
}

const TQuorProperty* TQuorPropertyList::FindByName(const std::string& Name) const {
  for (const TQuorProperty* Property : *this)
    if (Name == Property->Name) return Property;
  return nullptr;
}

void TQuorPropertyList::CheckStorage(const char* Name, TPropertyType Type, bool Fits) {
  if (!Fits) ShowFatalError(std::string("Property ") + Name + " cannot hold a " + PropertyTypeName(Type));
}

} // namespace quor
