// Naming properties and their elements.
#include "tools/schema/property_path.h"

#include "core/component_manager.h"
#include "tools/schema/element_names.h"
#include "tools/script/name_suggestions.h"

#include <charconv>

namespace quor::tools {
namespace {

// Letter names of the cells of vectors and colours; other types number their cells.
const char* ElementLetters(TPropertyType Type) {
  if (Type == PropVector3) return "XYZ";
  if (Type == PropColor) return "RGBA";
  return nullptr;
}

std::string ExpectedElements(const TQuorProperty& Property) {
  const std::int32_t Cells = PropertyFloatCells(Property.PropertyType);
  std::string Names;
  for (std::int32_t I = 0; I < Cells; ++I) {
    if (I) Names += I + 1 == Cells ? " or " : ", ";
    Names += FormatPropertyElement(Property, I).substr(std::string(Property.Name).size() + 1);
  }
  return "expected an element of " + std::string(Property.Name) + ": " + Names;
}

} // namespace

std::optional<TPropertyPath> SplitPropertyPath(std::string_view Text) {
  TPropertyPath Path;
  std::string* Parts[] = {&Path.Component, &Path.Property, &Path.Element};
  std::size_t Part = 0;
  for (const char C : Text) {
    if (C == '.') {
      if (++Part == 3) return std::nullopt;
    } else {
      *Parts[Part] += C;
    }
  }
  if (Part == 0 || Path.Component.empty() || Path.Property.empty() || (Part == 2 && Path.Element.empty()))
    return std::nullopt;
  return Path;
}

std::optional<std::string> ResolvePropertyElement(TQuorComponent& Component, const std::string& PropertyName,
                                                  const std::string& Element, TPropertyRef& Ref) {
  const TQuorProperty* Property = Component.GetProperties().FindByName(PropertyName);
  const std::string ClassElement = ElementNameOf(Component.GetInfo().ClassName);
  if (!Property || Property->PropId == 0) {
    std::vector<std::string> Names;
    for (const TQuorProperty* Each : Component.GetProperties())
      if (Each->PropId != 0) Names.push_back(Each->Name);
    return "expected a property of " + ClassElement + ", not '" + ShownName(PropertyName) + "'" + DidYouMean(PropertyName, Names);
  }
  const std::int32_t Cells = PropertyFloatCells(Property->PropertyType);
  std::int32_t Index = 0;
  if (Element.empty()) {
    if (Cells > 1) return ExpectedElements(*Property);
  } else {
    const char* Letters = ElementLetters(Property->PropertyType);
    const auto Letter = Letters && Element.size() == 1 ? std::string_view(Letters).find(Element[0]) : std::string_view::npos;
    if (Letter != std::string_view::npos) {
      Index = static_cast<std::int32_t>(Letter);
    } else {
      const auto [End, Error] = std::from_chars(Element.data(), Element.data() + Element.size(), Index);
      if (Error != std::errc() || End != Element.data() + Element.size() || Index < 0 || Index >= std::max(Cells, 1))
        return Cells > 1 ? ExpectedElements(*Property) : PropertyName + " has no elements";
    }
  }
  Ref = {&Component, Property, Index};
  return std::nullopt;
}

std::string FormatPropertyElement(const TQuorProperty& Property, std::int32_t Index) {
  std::string Text = Property.Name;
  if (PropertyFloatCells(Property.PropertyType) <= 1 && Index == 0) return Text;
  const char* Letters = ElementLetters(Property.PropertyType);
  if (Letters && Index >= 0 && Index < static_cast<std::int32_t>(std::string_view(Letters).size()))
    return Text + "." + Letters[Index];
  return Text + "." + std::to_string(Index);
}

} // namespace quor::tools
