// Property references as text: "Name.Property" or "Name.Property.Element".
#pragma once

#include "core/property_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

struct TPropertyPath {
  std::string Component;  // a component's Name, or "this" inside expression code
  std::string Property;
  std::string Element;    // empty when none is given
};

// Splits "A.B" or "A.B.C"; none when the text has another shape.
std::optional<TPropertyPath> SplitPropertyPath(std::string_view Text);

// Points Ref at the named property and element of Component. Elements are X, Y, Z for vectors,
// R, G, B, A for colours and the cell number (0-3 for rectangles) for any property; a property of
// one cell takes no element. Returns what was expected when the names do not fit.
std::optional<std::string> ResolvePropertyElement(TQuorComponent& Component, const std::string& Property,
                                                  const std::string& Element, TPropertyRef& Ref);

// "Property" or "Property.Element" for a reference's property and index.
std::string FormatPropertyElement(const TQuorProperty& Property, std::int32_t Index);

} // namespace quor::tools
