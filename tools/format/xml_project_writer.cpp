// The XML writer: names what references point at, then writes element by element.
#include "tools/format/xml_project_writer.h"

#include "core/class_defaults.h"
#include "core/component_manager.h"
#include "core/quor_parent_component.h"
#include "platform/fatal_error.h"
#include "tools/format/code_source.h"
#include "tools/format/dump_locals.h"
#include "tools/schema/element_names.h"
#include "tools/format/generated_names.h"
#include "tools/schema/property_path.h"
#include "tools/format/property_text.h"
#include "tools/language/expression_decompiler.h"

#include <pugixml.hpp>

#include <sstream>

namespace quor::tools {
namespace {

// Builds a pugixml document from the tree and saves it as text. Names and local variables are
// settled for the whole tree before the first element is written, because an element must already
// carry its Name when something further down refers to it. The document and the maps fill up
// during Write, so an instance serves one tree.
class TXmlProjectWriter {
public:
  std::string Write(TQuorComponent& Root) {
    auto* Parent = dynamic_cast<TQuorParentComponent*>(&Root);
    if (!Parent) ShowFatalError("the project's root is a " + Root.GetInfo().ClassName + ", not a TQuorParentComponent");
    NameReferencedComponents(Root);
    // Needs the names from the step before. It decides which root children appear only as local
    // variables inside code.
    Locals = ChooseDumpLocals(*Parent, Naming, NamesByName);
    // The root's children are the project element's children.
    pugi::xml_node Element = Document.append_child("Project");
    WriteName(Element, Root);
    // Hidden variables are left out as elements; reading the code back creates them again at the
    // end of the root's children.
    for (TQuorComponent* Child : Parent->Children)
      if (!Locals.Hidden.contains(Child)) WriteComponent(Element, *Child);
    std::ostringstream Text;
    Document.save(Text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return Text.str();
  }

private:
  void NameReferencedComponents(TQuorComponent& Root) {
    NamesByName = GenerateReferencedNames(Root);
    // Both directions are kept: values are written by looking up a component's name, while source
    // is produced with the map from names to components as well.
    for (const auto& [Name, Component] : NamesByName) Naming.Names[Component] = Name;
  }

  void WriteComponent(pugi::xml_node Parent, TQuorComponent& Component) {
    pugi::xml_node Element = Parent.append_child(ElementNameOf(Component.GetInfo().ClassName).c_str());
    WriteAttributes(Element, Component);
  }

  void WriteName(pugi::xml_node Element, const TQuorComponent& Component) {
    // Only components that something refers to have an entry; the others are written without a
    // Name.
    if (const auto Name = Naming.Names.find(&Component); Name != Naming.Names.end())
      Element.append_attribute("Name").set_value(Name->second.c_str());
  }

  void WriteAttributes(pugi::xml_node Element, TQuorComponent& Component) {
    WriteName(Element, Component);
    for (const TQuorProperty* Property : Component.GetProperties()) {
      // The reader refuses these properties, so writing them would produce text that cannot be
      // read back.
      if (Property->RuntimeOnly || Property->PropId == 0) continue;
      TPropertyValue Value;
      Component.GetProperty(*Property, Value);
      switch (Property->PropertyType) {
      case PropComponentList:
        // An empty list gets no element at all, and neither does a null component or empty code
        // below.
        if (Value.ListValue->GetCount() == 0) break;
        WriteList(Element.append_child(Property->Name), *Value.ListValue);
        break;
      case PropComponent:
        if (Value.ComponentValue) WriteComponent(Element.append_child(Property->Name), *Value.ComponentValue);
        break;
      case PropExpression:
        if (Value.ListValue->GetCount() > 0) WriteCode(Element, Component, *Property, *Value.ListValue);
        break;
      default:
        if (!IsDefault(Component, *Property, Value))
          Element.append_attribute(Property->Name).set_value(ValueText(Component, *Property, Value).c_str());
      }
    }
  }

  void WriteList(pugi::xml_node Element, const TQuorComponentList& List) {
    for (TQuorComponent* Child : List) WriteComponent(Element, *Child);
  }

  // Source where it compiles back to the very same code; the code components otherwise.
  void WriteCode(pugi::xml_node Element, TQuorComponent& Owner, const TQuorProperty& Property,
                 const TQuorComponentList& List) {
    // The key is the address of the list, so the lookup works only for the very list object that
    // ChooseDumpLocals saw.
    const auto WithLocals = Locals.Sources.find(&List);
    const auto Source = WithLocals != Locals.Sources.end() ? WithLocals->second
                                                           : ReadableSource(Owner, List, Naming, NamesByName, nullptr);
    if (Source) {
      // A line break in an attribute would be read back as a space, so source of several lines
      // needs an element. Score += 1; becomes an attribute, while Score < 10 does not.
      const bool Plain = Source->find_first_of("\n<&\"") == std::string::npos && Source->size() <= 80;
      if (Plain) {
        Element.append_attribute(Property.Name).set_value(Source->c_str());
      } else {
        pugi::xml_node Code = Element.append_child(Property.Name);
        // Inside CDATA these characters stay readable instead of turning into entities. A quote
        // alone needs no CDATA, as it is plain text within an element.
        const bool Special = Source->find_first_of("<&") != std::string::npos;
        Code.append_child(Special ? pugi::node_cdata : pugi::node_pcdata).set_value(IndentedBlock(*Source, Code).c_str());
      }
      return;
    }
    WriteList(Element.append_child(Property.Name), List);
  }

  // Source on lines of its own, indented one step deeper than the element that holds it.
  static std::string IndentedBlock(const std::string& Source, pugi::xml_node Element) {
    std::string Indent;
    // Adds one step per enclosing element and stops at the document node. An element with two
    // elements around it gets 4 spaces, the depth at which pugixml indents it, and its source
    // lines get 6.
    for (pugi::xml_node Node = Element.parent(); Node.type() == pugi::node_element; Node = Node.parent()) Indent += "  ";
    std::string Block = "\n";
    std::size_t Start = 0;
    while (Start <= Source.size()) {
      // For the last line find returns npos, which min cuts to the end. For "a\nb" the rounds
      // cover 0 to 1 and 2 to 3, and then Start is 4 and the loop ends.
      const std::size_t End = std::min(Source.find('\n', Start), Source.size());
      Block += Indent + "  " + Source.substr(Start, End - Start) + "\n";
      Start = End + 1;
    }
    // The trailing indent puts the closing tag in line with its opening tag.
    return Block + Indent;
  }

  std::string ValueText(const TQuorComponent& Component, const TQuorProperty& Property, const TPropertyValue& Value) const {
    // at throws for a component without a name, so GenerateReferencedNames must have covered every
    // target written here.
    if (Property.PropertyType == PropComponentRef) return Naming.Names.at(Value.ComponentValue);
    if (Property.PropertyType == PropPropertyRef) {
      // Data may hold references that name no property; the text has no way to write them.
      const TPropertyRef& Ref = Value.PropertyRefValue;
      if (!Ref.Component)
        ShowFatalError(std::string(Property.Name) + " refers to no component, yet to element " + std::to_string(Ref.Index) +
                       ": the text format cannot write that");
      if (!Ref.Property)
        ShowFatalError(std::string(Property.Name) + " refers to a property that " + Naming.Names.at(Ref.Component) +
                       " does not have: the text format cannot write that");
      return Naming.Names.at(Ref.Component) + "." + FormatPropertyElement(*Ref.Property, Ref.Index);
    }
    return FormatPropertyText(Component, Property, Value);
  }

  // Whether the value is what a new component of the class holds, so that writing it is needless.
  bool IsDefault(const TQuorComponent& Component, const TQuorProperty& Property, const TPropertyValue& Value) {
    return Defaults.HoldsDefault(Component, Property, Value);
  }

  pugi::xml_document Document;
  TCodeNaming Naming;
  TDumpLocals Locals;  // variables written as local variables of their code
  TComponentNames NamesByName;
  TClassDefaults Defaults;
};

} // namespace

std::string WriteTextProject(TQuorComponent& Root) { return TXmlProjectWriter().Write(Root); }

} // namespace quor::tools
