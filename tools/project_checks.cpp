// The rules of quor check, by class, and the walk that applies them to every component.
#include "tools/project_checks.h"

#include "core/component_manager.h"
#include "core/quor_component_list.h"
#include "tools/element_names.h"
#include "tools/property_text.h"
#include "tools/property_value_text.h"

#include <functional>
#include <map>

namespace quor::tools {
namespace {

// Walks a component tree and gathers warnings about values that load but would misbehave. At each
// component it first checks the plain property values, then applies the rule for its class if
// there is one, and then descends into the components it holds. The rules live in one table keyed
// by element name and call back into the checker, which appends whatever they find to a single
// list. Findings therefore come with a parent before its children.
class TTreeChecker {
public:
  std::vector<TCheckFinding> Check(const TQuorComponent& Root) {
    Visit(Root);
    // Moves the list out, so a checker serves one walk; CheckProjectTree makes a new one for each
    // call.
    return std::move(Findings);
  }

private:
  void Visit(const TQuorComponent& Component) {
    for (const TQuorProperty* Property : Component.GetProperties()) {
      // Only the value warnings leave out runtime-only properties; the class rules and the descent
      // below do not look at this flag.
      if (Property->RuntimeOnly) continue;
      TPropertyValue Value;
      Component.GetProperty(*Property, Value);
      if (IsPlainType(Property->PropertyType))
        if (auto Message = PropertyValueWarning(Component, *Property, Value))
          Report(Component, Property, std::move(*Message));
    }
    // The rules are keyed by the element name, not by the class name itself, so a new entry must
    // use the name that ElementNameOf gives.
    const std::string Element = ElementNameOf(Component.GetInfo().ClassName);
    if (const auto Rule = ClassRules().find(Element); Rule != ClassRules().end()) Rule->second(*this, Component);
    for (const TQuorProperty* Property : Component.GetProperties()) {
      TPropertyValue Value;
      Component.GetProperty(*Property, Value);
      // Only component lists and single components of these two types are followed. The walk keeps
      // no record of where it has been, so following a property that can point back up the tree
      // would never end.
      if (Property->PropertyType == PropComponentList)
        for (const TQuorComponent* Child : *Value.ListValue) Visit(*Child);
      else if (Property->PropertyType == PropComponent && Value.ComponentValue)
        Visit(*Value.ComponentValue);
    }
  }

  using TRule = std::function<void(TTreeChecker&, const TQuorComponent&)>;

  // Built on the first call and shared by all checkers, which is why each rule gets the checker as
  // a parameter instead of capturing one.
  static const std::map<std::string, TRule>& ClassRules() {
    static const std::map<std::string, TRule> Rules{
        {"SetAppState", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.RequireReference(Component, "State", "SetAppState without a State ends the game with an error when it runs");
         }},
        {"SetModelState", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.RequireReference(Component, "State", "SetModelState without a State does nothing");
         }},
        {"SpawnModel", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.RequireReference(Component, "Model", "SpawnModel without a Model does nothing");
         }},
        {"MeshSphere", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.RequireAtLeast(Component, "Rings", 3, "a sphere needs at least 3 Rings: it makes an empty mesh");
           Checker.RequireAtLeast(Component, "Segments", 1, "a sphere needs at least 1 Segments: it makes an empty mesh");
         }},
        {"Music", [](TTreeChecker& Checker, const TQuorComponent& Component) { Checker.CheckNoteSounds(Component); }},
        {"Bitmap", [](TTreeChecker& Checker, const TQuorComponent& Component) {
           Checker.CheckSizeCode(Component, "Width");
           Checker.CheckSizeCode(Component, "Height");
         }},
    };
    return Rules;
  }

  // Name must be a property that the rule's class has, since the result of the search is used
  // without a test. The finding names no property and so concerns the component as a whole.
  void RequireReference(const TQuorComponent& Component, const char* Name, const char* Message) {
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    if (!Value.ComponentValue) Report(Component, nullptr, Message);
  }

  // Reads the integer member of the value, so it suits integer properties only, and Name must
  // exist in the class. Least itself passes: with a least of 3, 3 Rings are accepted and 2 are
  // reported.
  void RequireAtLeast(const TQuorComponent& Component, const char* Name, std::int32_t Least, const char* Message) {
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    if (Value.IntegerValue < Least) Report(Component, Property, Message);
  }

  // 32 << code pixels: past code 25 that leaves 32 bits and the game ends; past 4096 pixels
  // (code 7) graphics drivers commonly refuse the texture, which also ends it.
  void CheckSizeCode(const TQuorComponent& Component, const char* Name) {
    // 32 << 25 is 1073741824, which still fits a signed 32-bit integer; 32 << 26 is 2147483648,
    // one more than its largest value.
    constexpr int LargestCode = 25;
    constexpr int LargestPortableCode = 7;
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    const int Code = Value.ByteValue;
    const std::string Size = std::string(Name) + " " + std::to_string(Code) + " is a size code, ";
    // The larger limit is tested first, so a code gets one finding at most. Code 7 gives 4096
    // pixels and passes, code 8 is reported with 8192 pixels, and code 26 gets the message above
    // without a computed size.
    if (Code > LargestCode)
      Report(Component, Property,
             Size + "32 pixels shifted left by it, which no bitmap can be: expected 0 to 7 (32 to 4096 pixels)");
    else if (Code > LargestPortableCode)
      Report(Component, Property,
             Size + std::to_string(std::int64_t{32} << Code) + " pixels, beyond the 4096 many graphics drivers allow");
  }

  // A played note takes its sound from the music's Instruments by position; one beyond the list
  // ends the game. Lists may hold components of any class in data made by other means.
  void CheckNoteSounds(const TQuorComponent& Music) {
    // Valid positions run from 0 to one less than this count. With 3 instruments, SoundIndex 2
    // passes and 3 is reported; with none, even 0 is reported.
    const std::size_t Instruments = ListOf(Music, "Instruments").size();
    for (const TQuorComponent* Pattern : ListOf(Music, "Patterns"))
      for (const TQuorComponent* Note : ListOf(*Pattern, "Notes")) {
        const TQuorProperty* Index = Note->GetProperties().FindByName("SoundIndex");
        const TQuorProperty* Number = Note->GetProperties().FindByName("NoteNr");
        // Notes may hold components of other classes, so both properties must exist and be bytes
        // before their values are read as bytes.
        if (!Index || !Number || Index->PropertyType != PropByte || Number->PropertyType != PropByte) continue;
        TPropertyValue SoundIndex, NoteNr;
        Note->GetProperty(*Index, SoundIndex);
        Note->GetProperty(*Number, NoteNr);
        // An entry whose NoteNr is 0 is skipped whatever its SoundIndex.
        if (NoteNr.ByteValue != 0 && SoundIndex.ByteValue >= Instruments)
          Report(*Note, Index,
                 "SoundIndex " + std::to_string(SoundIndex.ByteValue) + " lies outside the music's " +
                     std::to_string(Instruments) + " Instruments: the game ends with an error when the note plays");
      }
  }

  // The components of the list property Name; none when the component has no such list.
  static std::vector<const TQuorComponent*> ListOf(const TQuorComponent& Component, const char* Name) {
    // Unlike the Require methods, this accepts a missing property or one of another type, so
    // CheckNoteSounds can ask any component for its Notes and simply get nothing to loop over.
    const TQuorProperty* Property = Component.GetProperties().FindByName(Name);
    if (!Property || Property->PropertyType != PropComponentList) return {};
    TPropertyValue Value;
    Component.GetProperty(*Property, Value);
    // Copies the pointers, not the components, which stay where they are in the project.
    return {Value.ListValue->begin(), Value.ListValue->end()};
  }

  // The finding keeps plain pointers to the component and the property, so findings must not be
  // used after the project tree is gone. Property is null when the finding concerns the whole
  // component.
  void Report(const TQuorComponent& Component, const TQuorProperty* Property, std::string Message) {
    Findings.push_back({&Component, Property, std::move(Message)});
  }

  std::vector<TCheckFinding> Findings;
};

} // namespace

std::vector<TCheckFinding> CheckProjectTree(const TQuorComponent& Root) { return TTreeChecker().Check(Root); }

} // namespace quor::tools
