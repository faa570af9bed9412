// Property descriptors: declaration helpers and look-ups.
#include "core/quor_property.h"

#include <cstring>
#include <string_view>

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

// Read off the mangled name: a class inside namespaces is "N" <length><name>... "E", one at the top
// <length><name>; the last name is the class's own. The engine's classes are plain (no templates),
// so this is all it needs, where the C++ runtime's full demangler would add 45 KB to the players.
// Any other form is shown as it is.
std::string ReadableClassName(const std::type_info& Type) {
  const char* const Mangled = Type.name();
  const bool Nested = *Mangled == 'N';
  const char* Cursor = Mangled + (Nested ? 1 : 0);
  std::string_view Last;
  while (*Cursor >= '0' && *Cursor <= '9') {
    std::size_t Length = 0;
    while (*Cursor >= '0' && *Cursor <= '9') Length = Length * 10 + std::size_t(*Cursor++ - '0');
    if (Length == 0 || std::strlen(Cursor) < Length) return Mangled;
    Last = {Cursor, Length};
    Cursor += Length;
  }
  const std::string_view Rest(Cursor);
  return !Last.empty() && Rest == (Nested ? "E" : "") ? std::string(Last) : std::string(Mangled);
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
