// Checking and resolving the property references of expression code.
#include "expr/property_cell.h"

#include "core/component_manager.h"
#include "core/quor_component.h"
#include "platform/fatal_error.h"

#include <algorithm>

namespace quor {
namespace {

// Turns a property reference into an address and width, or into an error text. ResolveCell tests
// component, property and index in turn and returns the first failure. TPropertyCell::Resolve
// makes that failure fatal, and otherwise caches the cell with its reference.
std::string Describe(const TPropertyRef& Ref) {
  return Ref.Component->GetInfo().ClassName + "." + Ref.Property->Name;
}

bool NamesOwnProperty(const TPropertyRef& Ref) {
  const TQuorPropertyList& Properties = Ref.Component->GetProperties();
  return std::find(Properties.begin(), Properties.end(), Ref.Property) != Properties.end();
}

// Cells at or below index 0 are the property's first.
std::int32_t CellIndex(const TPropertyRef& Ref) { return std::max<std::int32_t>(Ref.Index, 0); }

} // namespace

TResolvedCell ResolveCell(const TPropertyRef& Ref, const char* Access) {
  if (!Ref.Component || !Ref.Property) return {.Error = "Expression code refers to no property"};
  // Looked up by pointer, so Ref.Property is not dereferenced before it is found in the
  // component's list.
  if (!NamesOwnProperty(Ref))
    return {.Error = "Expression code refers to a property that " + Ref.Component->GetInfo().ClassName +
                     " does not have"};
  const TPropertyType Type = Ref.Property->PropertyType;
  // With 3 cells, index 2 passes, 3 fails and -1 counts as 0; a type with no cells fails at every
  // index.
  if (CellIndex(Ref) >= PropertyReferenceCells(Type))
    return {.Error = std::string("Expression code ") + Access + " beyond " + Describe(Ref)};
  return {.Cell = {Ref.Component->GetPropertyAddress(*Ref.Property, Ref.Index), PropertyCellWidth(Type)}};
}

void TPropertyCell::Resolve(const TPropertyRef& Ref, const char* Access) {
  TResolvedCell Resolution = ResolveCell(Ref, Access);
  if (!Resolution.Error.empty()) ShowFatalError(Resolution.Error);
  // Set only after the error check, so a fatal error that throws leaves the previous pair intact.
  Resolved = Ref;
  Cell = Resolution.Cell;
}

} // namespace quor
