// Looking up the property documentation of the subsystems' tables.
#include "tools/schema/property_docs.h"

#include "core/component_manager.h"
#include "tools/schema/element_names.h"

#include <cstring>
#include <map>

namespace quor::tools {
namespace {

using TDocIndex = std::map<std::pair<std::string, std::string>, const TPropertyDoc*, std::less<>>;

// Property 0 of every class.
const TPropertyDoc ObjectIdDoc = {
    .Property = "ObjectId",
    .Meaning = "the number by which project data refers to the component; the build assigns it, 0 at run time"};

// Built on the first call and kept. It stores addresses of table entries, so the subsystem tables
// must neither move nor change afterwards.
const TDocIndex& DocIndex() {
  static const TDocIndex Index = [] {
    TDocIndex Built;
    for (const TClassDocs* Class : AllClassDocs())
      for (const TPropertyDoc& Doc : Class->Properties) Built[{Class->Element, Doc.Property}] = &Doc;
    return Built;
  }();
  return Index;
}

} // namespace

// A subsystem's tables take part in lookups only when their function is listed here.
std::vector<const TClassDocs*> AllClassDocs() {
  std::vector<const TClassDocs*> All;
  for (const auto Tables : {CoreAndAppClassDocs(), ExpressionClassDocs(), WorldClassDocs(), GeometryClassDocs(),
                            BitmapClassDocs(), RenderClassDocs(), AudioClassDocs()})
    for (const TClassDocs& Class : Tables) All.push_back(&Class);
  return All;
}

const TPropertyDoc* FindPropertyDoc(std::string_view Element, std::string_view Property) {
  const auto Found = DocIndex().find(std::pair<std::string, std::string>(Element, Property));
  if (Found != DocIndex().end()) return Found->second;
  // A table's own entry comes first; otherwise ObjectId is answered for whatever element was
  // asked, even an unknown one.
  return Property == ObjectIdDoc.Property ? &ObjectIdDoc : nullptr;
}

// A TModel component is looked up as "Model", the spelling the tables use.
const TPropertyDoc* FindPropertyDoc(const TQuorComponent& Component, const TQuorProperty& Property) {
  return FindPropertyDoc(ElementNameOf(Component.GetInfo().ClassName), Property.Name);
}

// The match is exact, including case, and an empty result keeps an unknown name apart from the
// value 0.
std::optional<std::int32_t> EnumValueOfName(const TPropertyDoc& Doc, std::string_view Name) {
  for (const TEnumValue& Value : Doc.Values)
    if (Name == Value.Name) return Value.Value;
  return std::nullopt;
}

// The first name listed wins if two share a value.
const char* EnumNameOfValue(const TPropertyDoc& Doc, std::int32_t Value) {
  for (const TEnumValue& Named : Doc.Values)
    if (Named.Value == Value) return Named.Name;
  return nullptr;
}

std::string EnumNameList(const TPropertyDoc& Doc) {
  std::string List;
  for (const TEnumValue& Value : Doc.Values) List += (List.empty() ? "" : ", ") + std::string(Value.Name);
  return List;
}

} // namespace quor::tools
