// Listing the registry as text or as the Markdown of docs/format.md's class reference.
#include "tools/reference/class_reference.h"

#include "core/component_manager.h"
#include "tools/schema/element_names.h"
#include "tools/schema/property_docs.h"
#include "tools/format/property_text.h"
#include "tools/schema/property_value_text.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace quor::tools {
namespace {

// The value a new component holds, which also counts defaults that a class's constructor sets.
// Runtime-only properties show their declared default: a new component may already have drawn a
// run-time value (a model's random number).
// Properties bound to shared storage show the value it holds at program start.
std::string DefaultText(const TQuorProperty& Property, const TQuorComponent& Fresh) {
  // This declared default survives only for a runtime-only property without a StartValue; the
  // branches below overwrite it otherwise, and StartValue wins over asking Fresh.
  TPropertyValue Value = Property.DefaultValue;
  if (Property.StartValue)
    std::memcpy(&Value, Property.StartValue, PropertyStorageSize(Property.PropertyType));
  else if (!Property.RuntimeOnly)
    Fresh.GetProperty(Property, Value);
  // Tested before any formatting, so a null StringValue does not reach FormatPropertyText.
  if (Property.PropertyType == PropString && !Value.StringValue) return "none";
  if (IsPlainType(Property.PropertyType)) return FormatPropertyText(Fresh, Property, Value);
  if (Property.PropertyType == PropComponentRef || Property.PropertyType == PropPropertyRef) return "none";
  // What is neither plain nor a reference reads "empty" without a look at Value.
  return "empty";
}

// A property without an accepted class gives an empty text, which leaves its Markdown cell blank.
std::string AcceptedText(const TQuorProperty& Property) {
  return Property.AcceptedClassName.empty() ? "" : ElementNameOf(Property.AcceptedClassName);
}

} // namespace

std::string Documentation(const TQuorProperty& Property, const TQuorComponent& Fresh, bool Markdown) {
  const TPropertyDoc* Doc = FindPropertyDoc(Fresh, Property);
  // PlainRow relies on this empty text to leave out its documentation line.
  if (!Doc) return "";
  std::string Text = Doc->Meaning;
  // The separator goes in only when something precedes it, so an entry without a Meaning does not
  // start with "; ".
  const auto Add = [&](const std::string& Part) { Text += (Text.empty() ? "" : "; ") + Part; };
  // Unit and Range default to "", so testing the first character finds a missing one; neither may
  // be null.
  if (*Doc->Unit) Add(std::string("unit: ") + Doc->Unit);
  if (*Doc->Range) Add(std::string("range: ") + Doc->Range);
  std::string Values;
  for (const TEnumValue& Value : Doc->Values) {
    const std::string Name = Markdown ? "`" + std::string(Value.Name) + "`" : Value.Name;
    // A list holding square as 0 and saw as 1 gives "square (0): a square wave; saw (1): a rising
    // saw".
    Values += (Values.empty() ? "" : "; ") + Name + " (" + std::to_string(Value.Value) + "): " + Value.Meaning;
  }
  if (!Values.empty()) Add("values: " + Values);
  return Text;
}

namespace {

std::string PlainRow(const TQuorProperty& Property, const TQuorComponent& Fresh) {
  // snprintf cuts the columns at 255 characters; the accepted name and the documentation are added
  // to Text afterwards and have no such limit.
  char Row[256];
  std::snprintf(Row, sizeof Row, "  %3d  %-20s %-18s %-16s%s", Property.PropId, Property.Name,
                PropertyTypeName(Property.PropertyType), DefaultText(Property, Fresh).c_str(),
                Property.RuntimeOnly ? " runtime-only" : "");
  std::string Text = Row;
  if (!Property.AcceptedClassName.empty()) Text += " (" + AcceptedText(Property) + ")";
  while (!Text.empty() && Text.back() == ' ') Text.pop_back();
  // The seven spaces place the documentation under the name, because "  %3d  " also fills seven
  // columns for ids up to 999.
  if (const std::string Doc = Documentation(Property, Fresh, false); !Doc.empty()) Text += "\n       " + Doc;
  return Text + "\n";
}

// The cells must keep the order of the header row that ClassReference writes.
std::string MarkdownRow(const TQuorProperty& Property, const TQuorComponent& Fresh) {
  return "| " + std::to_string(Property.PropId) + " | `" + Property.Name + "` | " +
         PropertyTypeName(Property.PropertyType) + " | " + DefaultText(Property, Fresh) + " | " +
         (Property.RuntimeOnly ? "yes" : "") + " | " + AcceptedText(Property) + " | " + Documentation(Property, Fresh, true) +
         " |\n";
}

} // namespace

std::string ClassReference(TReferenceStyle Style) {
  const TQuorComponentManager& Manager = ComponentManager();
  std::string Text;
  for (std::int32_t Id = 0; Id < Manager.GetEntryCount(); ++Id) {
    const TQuorComponentInfo* Info = Manager.GetInfoById(Id);
    // An id without a class is passed over, and the classes after it keep their own ids.
    if (!Info) continue;
    const std::string Element = ElementNameOf(Info->ClassName);
    if (Style == TReferenceStyle::Markdown) {
      Text += "### " + Element + "\n\n`" + Info->ClassName + "`, class id " + std::to_string(Id) + ".\n\n";
      Text += "| index | property | type | default | runtime-only | accepts | meaning |\n|---|---|---|---|---|---|---|\n";
    } else {
      Text += std::to_string(Id) + " " + Element + " (" + Info->ClassName + ")\n";
    }
    // Lives for one pass of the loop, long enough for the rows below to read its defaults and
    // documentation.
    const std::unique_ptr<TQuorComponent> Fresh(Info->Create(nullptr));
    for (const TQuorProperty* Property : Info->GetProperties())
      Text += Style == TReferenceStyle::Markdown ? MarkdownRow(*Property, *Fresh) : PlainRow(*Property, *Fresh);
    // The blank line ends the Markdown table, so the next heading is not taken for a row.
    Text += "\n";
  }
  return Text;
}

} // namespace quor::tools
