// The XML reader: builds components element by element, then resolves names and compiles code.
#include "tools/format/xml_project_reader.h"

#include "core/component_manager.h"
#include "core/project_format.h"
#include "core/quor_parent_component.h"
#include "tools/format/code_lists.h"
#include "tools/language/code_components.h"
#include "tools/language/local_variables.h"
#include "tools/schema/element_names.h"
#include "tools/script/name_suggestions.h"
#include "tools/schema/property_path.h"
#include "tools/format/project_checks.h"
#include "tools/format/property_text.h"
#include "tools/format/xml_source_scan.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string_view>
#include <unordered_set>

namespace quor::tools {
namespace {

// Where the decoded text of an attribute or a text node starts in the file, so that positions
// inside it (of expression code) can be located.
struct TTextOrigin {
  // A position in the raw file, not in the decoded text; RawOffset walks forward from here to
  // place an offset of the decoded text.
  std::size_t RawStart = 0;
  bool Escaped = true;  // entities such as &lt; stand for one character; false inside CDATA
};

// A value that names other components: resolved once every name is known.
struct TPendingValue {
  TQuorComponent* Component;
  const TQuorProperty* Property;
  std::string Text;
  TTextOrigin Origin;
};

// Counts one level of component nesting while it lives.
class TNesting {
public:
  // In the body Depth is the parameter, which hides the member. Both refer to the caller's
  // counter, so the destructor undoes exactly this increment.
  explicit TNesting(int& Depth) : Depth(Depth) { ++Depth; }
  ~TNesting() { --Depth; }
  // A copy would lower the counter a second time for a single increment.
  TNesting(const TNesting&) = delete;
  TNesting& operator=(const TNesting&) = delete;

private:
  int& Depth;
};

// Reads in two phases, because a reference or an expression may use a name that is given further
// down the file. The walk over the elements creates the components, sets plain values at once and
// queues the rest in References and Code. Once the walk has filled Project.Names, the queues are
// worked off and the finished tree is checked. An instance serves one Read, which moves Project
// out.
class TXmlProjectReader {
public:
  // Source is kept by reference and must outlive the reader, which goes back to its text for every
  // position it reports.
  explicit TXmlProjectReader(const TSourceFile& Source) : Source(Source) {}

  TTextProject Read() {
    const std::string& Text = Source.GetText();
    // The parser works on its own copy, so the source text stays unchanged for position lookups.
    // Its default options drop text made only of whitespace, so the indentation between elements
    // never reaches RefuseText.
    const pugi::xml_parse_result Parsed = Document.load_buffer(Text.data(), Text.size(), pugi::parse_default);
    if (!Parsed) FailBadXml(Parsed);
    // Runs over the whole text, and only after a successful parse, so that malformed XML is
    // reported by FailBadXml first.
    if (const auto Problem = ScanXmlSource(Text, Text.size()).Problem) Source.Fail(Problem->Offset, Problem->Message);
    const pugi::xml_node RootElement = Document.document_element();
    // The parser accepts several top-level elements and document_element returns the first, so
    // without this loop the later ones would be ignored silently.
    for (pugi::xml_node Other = RootElement.next_sibling(); Other; Other = Other.next_sibling())
      if (Other.type() == pugi::node_element)
        Fail(Other, std::string("a second root element <") + Other.name() + ">: a project has one root, <Project>");
    if (std::strcmp(RootElement.name(), "Project") != 0)
      Fail(RootElement, std::string("expected the root element <Project>, not <") + RootElement.name() + ">");

    auto* Root = CreateComponent<TQuorParentComponent>();
    Project.Root.reset(Root);
    // The root does not pass through ReadComponent, which records this offset for the other
    // elements.
    ElementOffsets[Root] = static_cast<std::size_t>(RootElement.offset_debug());
    ReadAttributes(RootElement, *Root);
    // The root's components stand directly inside <Project>, without a <Children> element around
    // them. The property is looked up only for its acceptance rule and for its name in messages.
    for (const pugi::xml_node Child : RootElement.children()) {
      if (Child.type() == pugi::node_element)
        ReadComponent(Child, Root->Children, *Root->GetProperties().FindByName("Children"));
      else
        RefuseText(Child, RootElement);
    }
    // Waits for the end of the walk, so a reference may name a component that comes later in the
    // file.
    for (const TPendingValue& Pending : References) ResolveReference(Pending);
    CompileCodeInTreeOrder(*Root);
    // Comes last, so that the checks see references set and code compiled, and every property that
    // was given is in Given.
    ReportFindings(CheckProjectTree(*Root));
    // A member is not moved implicitly on return, and the unique_ptr inside rules out a copy.
    return std::move(Project);
  }

private:
  // Creates the component for Element inside Owner and fills it from its attributes and children.
  // Nested components come back here through ReadPropertyElement. ListProperty is the property
  // being filled; it decides which classes are accepted.
  void ReadComponent(const pugi::xml_node Element, TQuorComponentList& Owner, const TQuorProperty& ListProperty) {
    const TQuorComponentInfo* Info = FindClassByElementName(Element.name());
    if (!Info)
      Fail(Element, "unknown element <" + ShownName(Element.name()) + ">: expected a component class" +
                        DidYouMean(Element.name(), AllElementNames()));
    // The limits of project data, reported where the text exceeds them.
    if (Owner.GetCount() == MaxListCount)
      Fail(Element, std::string(ListProperty.Name) + " holds more than " + std::to_string(MaxListCount) + " components");
    // Depth is still the parent's level here. A component directly under the root arrives with
    // Depth 1 and raises it to 2, so a component on level MaxNestingDepth passes and one below it
    // fails.
    if (Depth == MaxNestingDepth)
      Fail(Element, "components nest deeper than " + std::to_string(MaxNestingDepth) + " levels");
    // Has to be a named object: it keeps the level raised through the recursion below, while a
    // temporary would drop it again at the end of this line.
    const TNesting Nested(Depth);
    TQuorComponent* Component = Info->Create(&Owner);
    ElementOffsets[Component] = static_cast<std::size_t>(Element.offset_debug());
    // Accepts judges a component and not a class name, so the check can only follow the creation.
    if (!ListProperty.Accepts(*Component))
      Fail(Element, std::string(ListProperty.Name) + " holds " + ElementNameOf(ListProperty.AcceptedClassName) +
                        " components, not <" + Element.name() + ">");
    // Attributes come before child elements, so a property given in both forms is reported at the
    // element.
    ReadAttributes(Element, *Component);
    for (const pugi::xml_node Child : Element.children()) {
      if (Child.type() != pugi::node_element) {
        ReadInlineCode(Child, Element, *Component);
        continue;
      }
      // Component and property elements alternate: a child here names a property, and the elements
      // inside that child are components again.
      const TQuorProperty* Property = Component->GetProperties().FindByName(Child.name());
      if (!Property || !HoldsComponents(Property->PropertyType))
        Fail(Child, "unknown element <" + ShownName(Child.name()) + "> inside <" + Element.name() +
                        ">: expected one of its lists" + ListPropertyNames(*Component) +
                        DidYouMean(Child.name(), PropertyNames(*Component, HoldsComponents)));
      if (Property->RuntimeOnly) Fail(Child, std::string(Property->Name) + " is runtime-only and cannot be set");
      // Marked before its content is read, so that a repeated element fails before it adds
      // anything to the property.
      MarkGiven(static_cast<std::size_t>(Child.offset_debug()), *Component, *Property);
      ReadPropertyElement(Child, *Component, *Property);
    }
  }

  // Text directly inside a component with exactly one expression property is that property's
  // source: <Expression>Score += 1;</Expression>, <Condition>Score > 10<OnTrue>...</OnTrue></Condition>.
  void ReadInlineCode(const pugi::xml_node Text, const pugi::xml_node Element, TQuorComponent& Component) {
    if (Text.type() != pugi::node_pcdata && Text.type() != pugi::node_cdata) return RefuseText(Text, Element);
    const TQuorProperty* CodeProperty = nullptr;
    // The search goes on after the first match, because with a second settable expression property
    // the text would be ambiguous and is refused.
    for (const TQuorProperty* Property : Component.GetProperties()) {
      if (Property->PropertyType != PropExpression || Property->RuntimeOnly) continue;
      if (CodeProperty) return RefuseText(Text, Element);
      CodeProperty = Property;
    }
    if (!CodeProperty) return RefuseText(Text, Element);
    const std::size_t Offset = static_cast<std::size_t>(Text.offset_debug());
    // Each piece of text marks the property, so inline code must be one piece. In
    // <Condition>A<OnTrue>...</OnTrue>B</Condition> the B fails as given twice.
    MarkGiven(Offset, Component, *CodeProperty);
    Code.push_back({&Component, CodeProperty, Text.value(), {Offset, Text.type() == pugi::node_pcdata}});
  }

  // Fills a property from its element in one of three ways: expression source is queued, a single
  // component is set, and anything else is read as a list of components.
  void ReadPropertyElement(const pugi::xml_node Element, TQuorComponent& Component, const TQuorProperty& Property) {
    // An expression property with child elements holds its code as components, the form the writer
    // falls back to. It skips the source branch and is read as a list.
    const bool HasElements = !Element.find_child([](pugi::xml_node Node) { return Node.type() == pugi::node_element; }).empty();
    if (Property.PropertyType == PropExpression && !HasElements) {
      // Source text, possibly split into text and CDATA sections.
      std::string Text;
      // For an element without text, errors point at the element itself.
      TTextOrigin Origin{static_cast<std::size_t>(Element.offset_debug()), true};
      bool First = true;
      for (const pugi::xml_node Child : Element.children()) {
        if (Child.type() != pugi::node_pcdata && Child.type() != pugi::node_cdata) continue;  // comments
        if (First) Origin = {static_cast<std::size_t>(Child.offset_debug()), Child.type() == pugi::node_pcdata};
        First = false;
        Text += Child.value();
      }
      Code.push_back({&Component, &Property, Text, Origin});
      return;
    }
    TPropertyValue Value;
    if (Property.PropertyType == PropComponent) {
      // ReadComponent creates into a list, so a single component is built in a temporary one.
      TQuorComponentList Holder;
      int Count = 0;
      for (const pugi::xml_node Child : Element.children()) {
        if (Child.type() != pugi::node_element) {
          RefuseText(Child, Element);
          continue;
        }
        if (++Count > 1) Fail(Child, std::string(Property.Name) + " holds one component");
        ReadComponent(Child, Holder, Property);
      }
      // An element with no component inside sets the property to null.
      Value.ComponentValue = Count ? Holder.Last() : nullptr;
      // Taken out before Holder goes out of scope, so that the component is left to the property
      // alone.
      if (Value.ComponentValue) Holder.RemoveComponent(Value.ComponentValue);
      Component.SetProperty(Property, Value);
      return;
    }
    // The list to fill comes from the component itself; the children are created in it and
    // SetProperty hands it back.
    Component.GetProperty(Property, Value);
    for (const pugi::xml_node Child : Element.children()) {
      if (Child.type() == pugi::node_element)
        ReadComponent(Child, *Value.ListValue, Property);
      else
        RefuseText(Child, Element);
    }
    Component.SetProperty(Property, Value);
  }

  // Sets plain values and queues references and code. Positions of attributes are found by
  // searching the raw text forward from the element's start, in the order the parser lists them.
  void ReadAttributes(const pugi::xml_node Element, TQuorComponent& Component) {
    std::size_t Search = static_cast<std::size_t>(Element.offset_debug());
    std::unordered_set<std::string_view> Seen;
    for (const pugi::xml_attribute Attribute : Element.attributes()) {
      const std::size_t NameOffset = AttributeNameOffset(Search, Attribute.name());
      const TTextOrigin Origin{ValueOffset(NameOffset), true};
      // The next search starts behind this name, so a repeated attribute is located at its second
      // occurrence and not at its first.
      Search = Origin.RawStart;
      // Seen stores views, so it is given Attribute.name(), whose characters live in Document; a
      // view of this local copy would dangle after the iteration.
      const std::string Name = Attribute.name();
      // The XML reader keeps both; XML itself allows an attribute once per element.
      if (!Seen.insert(Attribute.name()).second)
        Source.Fail(NameOffset, ShownName(Name) + " is given twice as an attribute of <" + Element.name() +
                                    ">: an attribute may appear once in an element");
      const std::string Text = Attribute.value();
      // The name is no property value: it goes into Project.Names and bypasses MarkGiven. A
      // repeated one is already caught by Seen.
      if (Name == "Name") {
        NameComponent(Text, Origin.RawStart, Component);
        continue;
      }
      const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
      if (!Property)
        Source.Fail(NameOffset, "unknown attribute " + ShownName(Name) + " of <" + Element.name() + ">: expected " +
                                    AttributeNames(Component) + DidYouMean(Name, PropertyNames(Component, IsAttribute)));
      if (Property->PropId == 0) Source.Fail(NameOffset, "ObjectId is assigned when the project is built");
      if (Property->RuntimeOnly) Source.Fail(NameOffset, Name + " is runtime-only and cannot be set");
      MarkGiven(NameOffset, Component, *Property);
      switch (Property->PropertyType) {
      case PropComponentList:
      case PropComponent:
        // No break is needed, since Source.Fail does not return.
        Source.Fail(NameOffset, Name + " holds components: expected them inside a <" + Name + "> element");
      case PropExpression: Code.push_back({&Component, Property, Text, Origin}); break;
      case PropComponentRef:
      case PropPropertyRef: References.push_back({&Component, Property, Text, Origin}); break;
      default: {
        TPropertyValue Value;
        // The result is filled on failure, with a description of what was expected; on success it
        // is empty and Value holds the parsed value.
        if (const auto Expected = ParsePropertyText(Component, *Property, Text, Value))
          Source.Fail(Origin.RawStart, "bad value \"" + Text + "\" for " + Name + ": " + *Expected);
        Component.SetProperty(*Property, Value);
      }
      }
    }
  }

  // Names are what expressions write, so they have the form of an identifier and are no keyword.
  void NameComponent(const std::string& Name, std::size_t Offset, TQuorComponent& Component) {
    // The emptiness test must come first, as it guards Name[0]. Score_1 passes; 1st, a-b and while
    // are refused.
    const bool Identifier = !Name.empty() && !std::isdigit(static_cast<unsigned char>(Name[0])) &&
                            std::all_of(Name.begin(), Name.end(), [](char C) {
                              // The cast matters: isalnum is undefined for negative values, which
                              // bytes outside ASCII are where char is signed.
                              return std::isalnum(static_cast<unsigned char>(C)) || C == '_';
                            });
    const bool Keyword = Name == "this" || Name == "if" || Name == "else" || Name == "while" || Name == "return";
    if (!Identifier || Keyword)
      Source.Fail(Offset, "expected a name of letters, digits and _ that does not start with a digit and is not this, "
                          "if, else, while or return, not \"" + Name + "\"");
    // Names are unique across the whole project, not per parent. emplace leaves an existing entry
    // alone, so Where still leads to the first use for the message.
    const auto [Where, Added] = NameOffsets.emplace(Name, Offset);
    if (!Added) Source.Fail(Offset, "duplicate name '" + Name + "': first given at " + Source.Locate(Where->second));
    Project.Names.emplace(Name, &Component);
  }

  // Turns the text of a reference into a component or a property of one. Empty text is valid and
  // sets an empty reference.
  void ResolveReference(const TPendingValue& Pending) {
    TPropertyValue Value;
    const std::size_t Offset = Pending.Origin.RawStart;
    if (Pending.Property->PropertyType == PropComponentRef) {
      const TQuorProperty& Property = *Pending.Property;
      // Only steers the suggestion for an unknown name. A known name of the wrong class is still
      // returned, and the check below then says what it is.
      const auto Accepted = [&Property](const TQuorComponent& Candidate) { return Property.Accepts(Candidate); };
      Value.ComponentValue = Pending.Text.empty() ? nullptr : FindNamed(Pending.Text, Offset, Accepted);
      if (Value.ComponentValue && !Pending.Property->Accepts(*Value.ComponentValue))
        Source.Fail(Offset, std::string(Pending.Property->Name) + " expects a " +
                                ElementNameOf(Pending.Property->AcceptedClassName) + ", but '" + Pending.Text + "' is a " +
                                ElementNameOf(Value.ComponentValue->GetInfo().ClassName));
    } else if (!Pending.Text.empty()) {
      const auto Path = SplitPropertyPath(Pending.Text);
      if (!Path) Source.Fail(Offset, "expected a property reference Name.Property or Name.Property.Element");
      TQuorComponent* Target = FindNamed(Path->Component, Offset, [](const TQuorComponent&) { return true; });
      if (const auto Error = ResolvePropertyElement(*Target, Path->Property, Path->Element, Value.PropertyRefValue))
        Source.Fail(Offset, *Error);
    }
    Pending.Component->SetProperty(*Pending.Property, Value);
  }

  // In the order the writer walks the tree, so that the hidden variables of local variables, which
  // go to the end of the root's children, come in the order a dump expects them.
  void CompileCodeInTreeOrder(TQuorParentComponent& Root) {
    std::map<std::pair<const TQuorComponent*, const TQuorProperty*>, const TPendingValue*> Pending;
    // The pointers stay valid because Code no longer grows once the walk is over. A key cannot
    // occur twice, since MarkGiven refuses a property given twice.
    for (const TPendingValue& Each : Code) Pending[{Each.Component, Each.Property}] = &Each;
    // One object serves all the code, and hidden variables are added to the root's children
    // through it.
    TVariablesInList Locals(Root.Children);
    for (const TCodeList& List : CodeListsInTreeOrder(Root))
      if (const auto Found = Pending.find({List.Owner, List.Property}); Found != Pending.end())
        CompileCode(*Found->second, Locals);
  }

  // Compiles one queued source and stores the instructions as components in the property's list.
  // Project.Names must be complete by now, as the compiler looks names up there.
  void CompileCode(const TPendingValue& Pending, TLocalVariables& Locals) {
    const std::string& Raw = Source.GetText();
    const TTextOrigin Origin = Pending.Origin;
    // The compiler counts offsets in the decoded text; this callback turns them into file
    // positions. It captures locals by reference, so Expression must not outlive this call.
    const TExpressionSource Expression{Pending.Text, [&](std::size_t Offset) {
                                         return Source.Locate(RawOffset(Raw, Origin, Offset));
                                       }};
    TPropertyValue Value;
    Pending.Component->GetProperty(*Pending.Property, Value);
    const TCode Compiled = CompileExpression(Expression, Project.Names, Pending.Component, &Locals);
    // Checked before anything is appended, so the list never grows past its limit.
    if (Compiled.size() > static_cast<std::size_t>(MaxListCount))
      Source.Fail(Origin.RawStart, "the code compiles to " + std::to_string(Compiled.size()) + " instructions, more than the " +
                                       std::to_string(MaxListCount) + " a code list holds");
    AppendCodeComponents(Compiled, *Value.ListValue);
    for (const TQuorComponent* Instruction : *Value.ListValue)
      if (!Pending.Property->Accepts(*Instruction))
        Source.Fail(Origin.RawStart, std::string(Pending.Property->Name) + " holds " +
                                         ElementNameOf(Pending.Property->AcceptedClassName) + " components, not code");
    Pending.Component->SetProperty(*Pending.Property, Value);
  }

  // The component named Name; an unknown name suggests the nearest one that Fits.
  TQuorComponent* FindNamed(const std::string& Name, std::size_t Offset,
                            const std::function<bool(const TQuorComponent&)>& Fits) const {
    const auto Found = Project.Names.find(Name);
    if (Found == Project.Names.end())
      Source.Fail(Offset, "expected the name of a component: none is named '" + ShownName(Name) + "'" +
                              DidYouMean(Name, NamesWhere(Project.Names, Fits)));
    return Found->second;
  }

  // A property may be given once, as an attribute or as an element.
  void MarkGiven(std::size_t Offset, const TQuorComponent& Component, const TQuorProperty& Property) {
    // The key is the pair of addresses, so the same property on two components counts separately.
    // The stored offset also serves ReportFindings.
    if (!Given.emplace(std::make_pair(&Component, &Property), Offset).second)
      Source.Fail(Offset, std::string(Property.Name) + " is given twice");
  }

  // Kept as warnings, located at the property where it was given and at the component's element
  // otherwise.
  void ReportFindings(const std::vector<TCheckFinding>& Findings) {
    for (const TCheckFinding& Finding : Findings) {
      const auto Where = Given.find({Finding.Component, Finding.Property});
      // A component that compilation added has no element and so no entry; operator[] then yields
      // 0, the start of the file.
      const std::size_t Offset = Where != Given.end() ? Where->second : ElementOffsets[Finding.Component];
      Project.Warnings.push_back(Source.Locate(Offset) + ": warning: " + Finding.Message);
    }
  }

  // Returns for comments and processing instructions and fails for any other node, which is why
  // callers can simply go on after it.
  void RefuseText(const pugi::xml_node Node, const pugi::xml_node Parent) const {
    if (Node.type() == pugi::node_comment || Node.type() == pugi::node_pi) return;
    Fail(Node, std::string("unexpected text inside <") + Parent.name() + ">: expected elements");
  }

  // Offset of attribute Name in the element's start tag, searching from From.
  std::size_t AttributeNameOffset(std::size_t From, const char* Name) const {
    const std::string& Text = Source.GetText();
    // A hit counts only as a whole name with a quoted value behind it. Looking for Size in
    // FontSize="3" Size="4", the first hit is dropped because a t precedes it, and the second is
    // taken.
    for (std::size_t At = Text.find(Name, From); At != std::string::npos; At = Text.find(Name, At + 1)) {
      const std::size_t End = At + std::strlen(Name);
      if (At == 0 || !std::strchr(" \t\r\n", Text[At - 1]) || End >= Text.size() || !std::strchr(" \t\r\n=", Text[End]))
        continue;
      if (ValueOffset(At) != At) return At;
    }
    // Without a match the position falls back to the start of the search, which is close enough
    // for a message.
    return From;
  }

  // Offset of the first character of the value of the attribute whose name starts at NameOffset;
  // NameOffset itself when no "= quote" follows the name there.
  std::size_t ValueOffset(std::size_t NameOffset) const {
    const std::string& Text = Source.GetText();
    // Steps over the name, blanks, the equals sign and blanks again. For Size = "4" with the name
    // at 10, the sign is at 15, the quote at 17 and the result is 18.
    std::size_t I = NameOffset;
    while (I < Text.size() && !std::strchr(" \t\r\n=", Text[I])) ++I;
    while (I < Text.size() && std::strchr(" \t\r\n", Text[I])) ++I;
    if (I >= Text.size() || Text[I] != '=') return NameOffset;
    ++I;
    while (I < Text.size() && std::strchr(" \t\r\n", Text[I])) ++I;
    if (I < Text.size() && (Text[I] == '"' || Text[I] == '\'')) return I + 1;
    return NameOffset;
  }

  // Maps an offset into decoded text back into the file.
  static std::size_t RawOffset(const std::string& Raw, const TTextOrigin& Origin, std::size_t Decoded) {
    // Takes one decoded character per round. For a &lt; b starting at 100, decoded offset 3 goes
    // 101, 102, and then past the entity to 106.
    std::size_t I = Origin.RawStart;
    for (std::size_t Taken = 0; Taken < Decoded && I < Raw.size(); ++Taken) {
      if (Origin.Escaped && Raw[I] == '&') {
        const std::size_t End = Raw.find(';', I);
        I = End == std::string::npos ? I + 1 : End + 1;
      } else if (Raw[I] == '\r' && I + 1 < Raw.size() && Raw[I + 1] == '\n') {
        // The parser turns a CR LF pair into a single character, so both bytes count as one.
        I += 2;
      } else {
        ++I;
      }
    }
    return I;
  }

  // Expressions count as attributes too, since their source may be written in either form.
  static bool IsAttribute(TPropertyType Type) { return Type != PropComponentList && Type != PropComponent; }

  // The settable properties whose type Accepts.
  static std::vector<std::string> PropertyNames(const TQuorComponent& Component, bool (*Accepts)(TPropertyType)) {
    std::vector<std::string> Names;
    for (const TQuorProperty* Property : Component.GetProperties())
      if (Property->PropId != 0 && !Property->RuntimeOnly && Accepts(Property->PropertyType)) Names.push_back(Property->Name);
    return Names;
  }

  static std::string AttributeNames(const TQuorComponent& Component) {
    std::string Names = "Name";
    for (const std::string& Name : PropertyNames(Component, IsAttribute)) Names += ", " + Name;
    return Names;
  }

  // The result carries its own leading punctuation, because the caller appends it directly to "one
  // of its lists".
  static std::string ListPropertyNames(const TQuorComponent& Component) {
    std::string Names;
    for (const std::string& Name : PropertyNames(Component, HoldsComponents)) Names += (Names.empty() ? ": " : ", ") + Name;
    return Names.empty() ? ", but it has none" : Names;
  }

  // A tag left open is reported where it was opened, not where the parser noticed.
  [[noreturn]] void FailBadXml(const pugi::xml_parse_result& Parsed) const {
    const std::string& Text = Source.GetText();
    const auto Offset = static_cast<std::size_t>(Parsed.offset);
    if (Parsed.status == pugi::status_end_element_mismatch) {
      // Only blanks after the error mean that the text ended with an element still open; otherwise
      // a closing tag has the wrong name.
      const bool AtEnd = Text.find_first_not_of(" \t\r\n", Offset) == std::string::npos;
      // For a wrong closing tag the scan stops at its '<', so the element it should have closed is
      // still open. In <A><B></A> the error is at 8 and the scan ends at 6, leaving B innermost.
      const std::vector<TOpenTag> Open = ScanXmlSource(Text, AtEnd ? Text.size() : Text.rfind('<', Offset)).Open;
      if (!Open.empty()) {
        const TOpenTag& Innermost = Open.back();
        if (AtEnd) Source.Fail(Innermost.Offset, "bad XML: <" + Innermost.Name + "> is not closed before the end of the file");
        const std::size_t NameEnd = Text.find_first_of(" \t\r\n>", Offset);
        Source.Fail(Offset, "bad XML: </" + Text.substr(Offset, NameEnd - Offset) + "> does not close <" + Innermost.Name +
                                ">, opened at " + Source.Locate(Innermost.Offset));
      }
    }
    // Also reached when a closing tag appears with nothing open.
    Source.Fail(Offset, std::string("bad XML: ") + Parsed.description());
  }

  [[noreturn]] void Fail(const pugi::xml_node Node, const std::string& Message) const {
    Source.Fail(static_cast<std::size_t>(Node.offset_debug()), Message);
  }

  const TSourceFile& Source;
  pugi::xml_document Document;
  TTextProject Project;
  std::map<std::string, std::size_t> NameOffsets;
  std::map<std::pair<const TQuorComponent*, const TQuorProperty*>, std::size_t> Given;
  std::map<const TQuorComponent*, std::size_t> ElementOffsets;
  std::vector<TPendingValue> References;
  std::vector<TPendingValue> Code;
  int Depth = 1;  // the project's root is the first level of the nesting project data allows
};

} // namespace

// Each call needs a fresh reader, because the queues and maps belong to one source.
TTextProject ReadTextProject(const TSourceFile& Source) { return TXmlProjectReader(Source).Read(); }

} // namespace quor::tools
