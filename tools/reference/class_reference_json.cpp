// The class reference as JSON, for the playground's completion and hover help.
#include "core/component_manager.h"
#include "tools/schema/element_names.h"
#include "tools/script/key_names.h"
#include "tools/reference/class_reference.h"
#include "tools/schema/property_docs.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace quor::tools {
namespace {

// Writes the registered classes and the key names as a single line of JSON, built up by appending
// strings. ClassReferenceJson first creates a component of each class and keeps them together
// until it returns, because each serves twice: it leads to its own class's properties and
// documentation, and it is a candidate that other classes' properties may accept. Names and
// documentation pass through Quoted, which escapes them, and QuotedList joins such strings into
// arrays. ValueNames supplies the words that can stand as a property's value.
std::string Quoted(const std::string& Text) {
  std::string Json = "\"";
  for (const char Character : Text) {
    if (Character == '"' || Character == '\\') {
      Json += '\\';
      Json += Character;
    } else if (static_cast<unsigned char>(Character) < 0x20) {
      char Escape[8];
      std::snprintf(Escape, sizeof Escape, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(Character)));
      Json += Escape;
    } else {
      // UTF-8 bytes from 0x80 up arrive here unchanged; without the unsigned cast above they would
      // be negative where char is signed, and so count as below 0x20.
      Json += Character;
    }
  }
  return Json + "\"";
}

std::string QuotedList(const std::vector<std::string>& Items) {
  std::string Json = "[";
  // A size of 1 means only the bracket is there, so the first item gets no comma and an empty list
  // gives "[]".
  for (const std::string& Item : Items) Json += (Json.size() > 1 ? "," : "") + Quoted(Item);
  return Json + "]";
}

// Fresh components of every class, in class-id order, to ask what a list accepts.
std::vector<std::unique_ptr<TQuorComponent>> FreshComponents() {
  std::vector<std::unique_ptr<TQuorComponent>> Components;
  const TQuorComponentManager& Manager = ComponentManager();
  // Ids without a class add nothing, so a position in the result need not equal the class id.
  for (std::int32_t Id = 0; Id < Manager.GetEntryCount(); ++Id)
    if (const TQuorComponentInfo* Info = Manager.GetInfoById(Id)) Components.emplace_back(Info->Create(nullptr));
  return Components;
}

std::vector<std::string> ValueNames(const TQuorProperty& Property, const TQuorComponent& Fresh) {
  std::vector<std::string> Names;
  const TPropertyDoc* Doc = FindPropertyDoc(Fresh, Property);
  if (!Doc) return Names;
  for (const TEnumValue& Value : Doc->Values) Names.emplace_back(Value.Name);
  if (Doc->Syntax == TValueSyntax::KeyText)
    for (const TNamedKey& Key : NamedKeys()) Names.push_back("[" + std::string(Key.Name) + "]");
  if (Doc->Syntax == TValueSyntax::IterationCount) Names.emplace_back("forever");
  return Names;
}

} // namespace

std::string ClassReferenceJson() {
  const std::vector<std::unique_ptr<TQuorComponent>> Components = FreshComponents();
  std::string Json = "{\"classes\":[";
  for (const std::unique_ptr<TQuorComponent>& Fresh : Components) {
    const TQuorComponentInfo* Info = ComponentManager().GetInfo(*Fresh);
    // Json ends in '[' only before the first class, as each finished class ends in '}'.
    Json += (Json.back() == '[' ? "" : ",") + std::string("{\"element\":") + Quoted(ElementNameOf(Info->ClassName)) +
            ",\"properties\":[";
    bool First = true;
    for (const TQuorProperty* Property : Info->GetProperties()) {
      // Skipped before First changes, so a leading runtime-only property leaves no stray comma.
      if (Property->RuntimeOnly) continue;
      std::vector<std::string> Accepted;
      if (HoldsComponents(Property->PropertyType))
        for (const std::unique_ptr<TQuorComponent>& Candidate : Components)
          if (Property->Accepts(*Candidate)) Accepted.push_back(ElementNameOf(ComponentManager().GetInfo(*Candidate)->ClassName));
      Json += std::string(First ? "" : ",") + "{\"name\":" + Quoted(Property->Name) +
              ",\"type\":" + Quoted(PropertyTypeName(Property->PropertyType)) +
              ",\"doc\":" + Quoted(Documentation(*Property, *Fresh, false)) + ",\"accepts\":" + QuotedList(Accepted) +
              ",\"values\":" + QuotedList(ValueNames(*Property, *Fresh)) + "}";
      First = false;
    }
    Json += "]}";
  }
  std::vector<std::string> Keys;
  // These names go out bare, while ValueNames puts them in brackets.
  for (const TNamedKey& Key : NamedKeys()) Keys.emplace_back(Key.Name);
  return Json + "],\"keys\":" + QuotedList(Keys) + "}\n";
}

} // namespace quor::tools
