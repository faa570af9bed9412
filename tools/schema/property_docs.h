// The documentation of class properties for authors: meaning, unit, range and enumeration values.
//
// Entries live in the property_docs_*.cpp files, one per subsystem, as TClassDocs tables; each file
// exposes its tables through one function that AllClassDocs (property_docs.cpp) lists. The table
// is text-format knowledge only: the engine and the project data do not read it.
#pragma once

#include "core/quor_component.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// One name of an enumeration property: the text format accepts Name for Value, quor dump writes it.
struct TEnumValue {
  const char* Name;
  std::int32_t Value;
  const char* Meaning;
};

// How a property's text is read beyond its type.
enum class TValueSyntax : std::uint8_t {
  Plain,    // as its type says (and by name when it has enumeration values)
  KeyText,  // a KeyPress's Keys: bracketed key names
  IterationCount,  // a count of iterations over frames: a number, or "forever" for the largest integer
};

struct TPropertyDoc {
  const char* Property;
  const char* Meaning = "";  // one line in our own words
  const char* Unit = "";     // "turns", "seconds", "units per second", ...
  const char* Range = "";    // "0 to 255", "at least 3", ...
  std::vector<TEnumValue> Values = {};
  TValueSyntax Syntax = TValueSyntax::Plain;
};

struct TClassDocs {
  const char* Element;  // the class's element name: "Material"
  std::vector<TPropertyDoc> Properties;
};

// Every table of every subsystem.
std::vector<const TClassDocs*> AllClassDocs();

// The entry of the property of the component's class, or none.
const TPropertyDoc* FindPropertyDoc(const TQuorComponent& Component, const TQuorProperty& Property);
const TPropertyDoc* FindPropertyDoc(std::string_view Element, std::string_view Property);

// The enumeration value of Name, or none.
std::optional<std::int32_t> EnumValueOfName(const TPropertyDoc& Doc, std::string_view Name);
// The name of Value, or none when no name covers it.
const char* EnumNameOfValue(const TPropertyDoc& Doc, std::int32_t Value);
// "off, alpha, additive" for messages.
std::string EnumNameList(const TPropertyDoc& Doc);

// The tables of each subsystem (property_docs_SUBSYSTEM.cpp).
std::span<const TClassDocs> CoreAndAppClassDocs();
std::span<const TClassDocs> ExpressionClassDocs();
std::span<const TClassDocs> WorldClassDocs();
std::span<const TClassDocs> GeometryClassDocs();
std::span<const TClassDocs> BitmapClassDocs();
std::span<const TClassDocs> RenderClassDocs();
std::span<const TClassDocs> AudioClassDocs();

} // namespace quor::tools
