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

void TPropertyCell::Resolve(const TPropertyRef& Ref, const char* Access) {
  CheckNamesOwnProperty(Ref);
  const TPropertyType Type = Ref.Property->PropertyType;
  if (CellIndex(Ref) >= PropertyReferenceCells(Type))
    ShowFatalError(std::string("Expression code ") + Access + " beyond " + Describe(Ref));
  Resolved = Ref;
  Address = Ref.Component->GetPropertyAddress(*Ref.Property, Ref.Index);
  Width = PropertyCellWidth(Type);
}

} // namespace quor
