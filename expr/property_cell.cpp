// Checking and resolving the property references of expression code.
#include "expr/property_cell.h"

#include "core/component_manager.h"
#include "core/quor_component.h"
#include "platform/fatal_error.h"

#include <algorithm>
#include <string>

namespace quor {
namespace {

std::string Describe(const TPropertyRef& Ref) {
  return Ref.Component->GetInfo().ClassName + "." + Ref.Property->Name;
}

// The reference names a component and a property of that component's class.
void CheckNamesOwnProperty(const TPropertyRef& Ref) {
  if (!Ref.Component || !Ref.Property) ShowFatalError("Expression code refers to no property");
  const TQuorPropertyList& Properties = Ref.Component->GetProperties();
  if (std::find(Properties.begin(), Properties.end(), Ref.Property) == Properties.end())
    ShowFatalError("Expression code refers to a property that " + Ref.Component->GetInfo().ClassName +
                   " does not have");
}

// Cells at or below index 0 are the property's first.
std::int32_t CellIndex(const TPropertyRef& Ref) { return std::max<std::int32_t>(Ref.Index, 0); }

} // namespace

void TPropertyCell::ResolveForRead(const TPropertyRef& Ref) {
  CheckNamesOwnProperty(Ref);
  const std::uint64_t Size = PropertyStorageSize(Ref.Property->PropertyType);
  const std::uint64_t Offset = 4u * static_cast<std::uint64_t>(CellIndex(Ref));
  if (Offset >= Size) ShowFatalError("Expression code reads beyond " + Describe(Ref));
  Resolved = Ref;
  Address = Ref.Component->GetPropertyAddress(*Ref.Property, Ref.Index);
  ByteSized = Size - Offset < 4;  // only byte and boolean properties are narrower than a cell
}

void TPropertyCell::ResolveForStore(const TPropertyRef& Ref) {
  CheckNamesOwnProperty(Ref);
  const TPropertyType Type = Ref.Property->PropertyType;
  const std::int32_t Cells = PropertyFloatCells(Type);
  if (Cells == 0)
    ShowFatalError("Expression code can only store into numbers, and " + Describe(Ref) + " is a " +
                   PropertyTypeName(Type));
  if (CellIndex(Ref) >= Cells) ShowFatalError("Expression code stores beyond " + Describe(Ref));
  Resolved = Ref;
  Address = Ref.Component->GetPropertyAddress(*Ref.Property, Ref.Index);
}

} // namespace quor
