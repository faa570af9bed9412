// Reading and writing property values with the names the documentation table gives them.
#include "tools/format/property_text.h"

#include "tools/script/key_names.h"
#include "tools/format/key_text.h"
#include "tools/schema/property_docs.h"
#include "tools/schema/property_value_text.h"

#include <cctype>
#include <limits>

namespace quor::tools {
namespace {

// The type is tested as well as the table, because EnumerationValue reads anything that is not a
// byte as an integer.
bool IsEnumeration(const TPropertyDoc* Doc, const TQuorProperty& Property) {
  return Doc && !Doc->Values.empty() && (Property.PropertyType == PropByte || Property.PropertyType == PropInteger);
}

bool IsKeyText(const TPropertyDoc* Doc, const TQuorProperty& Property) {
  // Syntax and type have to agree, so that StringValue is the member in use.
  return Doc && Doc->Syntax == TValueSyntax::KeyText && Property.PropertyType == PropString;
}

bool IsIterationCount(const TPropertyDoc* Doc, const TQuorProperty& Property) {
  return Doc && Doc->Syntax == TValueSyntax::IterationCount && Property.PropertyType == PropInteger;
}

// So many iterations over frames that they never end while anyone plays (a year at 60 frames a
// second is a hundredth of them).
constexpr std::string_view ForeverName = "forever";
// The largest 32-bit count, 2147483647, doubles as the marker: typed as a number it is stored
// alike and is written back as "forever".
constexpr std::int32_t ForeverCount = std::numeric_limits<std::int32_t>::max();

std::int32_t EnumerationValue(const TQuorProperty& Property, const TPropertyValue& Value) {
  return Property.PropertyType == PropByte ? Value.ByteValue : Value.IntegerValue;
}

bool StartsAsName(std::string_view Text) {
  // The first character alone decides: "3" and "-1" are numbers, anything that starts with a
  // letter has to be a known name.
  return !Text.empty() && std::isalpha(static_cast<unsigned char>(Text.front()));
}

} // namespace

std::optional<std::string> ParsePropertyText(const TQuorComponent& Component, const TQuorProperty& Property,
                                             std::string_view Text, TPropertyValue& Value) {
  const TPropertyDoc* Doc = FindPropertyDoc(Component, Property);
  // Text that starts otherwise falls through to the plain parser, so a number without a name is
  // accepted here and left to PropertyValueWarning.
  if (IsEnumeration(Doc, Property) && StartsAsName(Text)) {
    const auto Named = EnumValueOfName(*Doc, Text);
    if (!Named) return "expected one of " + EnumNameList(*Doc) + ", or a number";
    if (Property.PropertyType == PropByte)
      Value.ByteValue = static_cast<std::uint8_t>(*Named);
    else
      Value.IntegerValue = *Named;
    return std::nullopt;
  }
  // The match is exact, so "Forever" goes to the number parser and fails there.
  if (IsIterationCount(Doc, Property) && Text == ForeverName) {
    Value.IntegerValue = ForeverCount;
    return std::nullopt;
  }
  // Brackets are resolved first; the plain parser then receives the stored characters, not the
  // text as written.
  if (IsKeyText(Doc, Property)) {
    std::string Stored;
    if (auto Expected = ParseKeyText(Text, Stored)) return Expected;
    return ParsePlainValue(PropString, Stored, Value);
  }
  auto Expected = ParsePlainValue(Property.PropertyType, Text, Value);
  // The plain parser knows only the type, so the names this property also accepts are added to its
  // message.
  if (Expected && IsEnumeration(Doc, Property)) *Expected += ", or one of " + EnumNameList(*Doc);
  if (Expected && IsIterationCount(Doc, Property)) *Expected += ", or " + std::string(ForeverName);
  return Expected;
}

std::string FormatPropertyText(const TQuorComponent& Component, const TQuorProperty& Property,
                               const TPropertyValue& Value) {
  // The special forms follow the same tests as ParsePropertyText, so what is written as a name is
  // also read as one.
  const TPropertyDoc* Doc = FindPropertyDoc(Component, Property);
  // A value that no name covers falls through and is written as a number.
  if (IsEnumeration(Doc, Property))
    if (const char* Name = EnumNameOfValue(*Doc, EnumerationValue(Property, Value))) return Name;
  // A null text is written like an empty one.
  if (IsKeyText(Doc, Property)) return FormatKeyText(Value.StringValue ? Value.StringValue : "");
  if (IsIterationCount(Doc, Property) && Value.IntegerValue == ForeverCount) return std::string(ForeverName);
  return FormatPlainValue(Property.PropertyType, Value);
}

std::optional<std::string> PropertyValueWarning(const TQuorComponent& Component, const TQuorProperty& Property,
                                                const TPropertyValue& Value) {
  const TPropertyDoc* Doc = FindPropertyDoc(Component, Property);
  if (IsEnumeration(Doc, Property)) {
    const std::int32_t Number = EnumerationValue(Property, Value);
    if (!EnumNameOfValue(*Doc, Number))
      return std::string(Property.Name) + " " + std::to_string(Number) + " has no name: expected one of " +
             EnumNameList(*Doc);
  }
  // A null text has no letters to compare.
  if (IsKeyText(Doc, Property) && Value.StringValue)
    if (const auto Spelled = SpelledKeyName(Value.StringValue)) {
      const std::string Watches = std::string(Property.Name) + " \"" + Value.StringValue + "\" watches each of its letters";
      // "f5" gets a message of its own because StoredCharacter refuses [f5], so the advice to use
      // brackets would fail. For "left" the advice is [left]. The dereference relies on
      // NamedKeyCode finding each name that SpelledKeyName returns.
      if (IsLetterSlot(*NamedKeyCode(*Spelled))) return Watches + ": F1 to F11 cannot be watched";
      return Watches + ": write [" + std::string(*Spelled) + "] for that key";
    }
  return std::nullopt;
}

} // namespace quor::tools
