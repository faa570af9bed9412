// Property values as text: parsing attribute values of the project format and writing them back.
#pragma once

#include "core/property_types.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// Parses Text as a value of a plain type (numbers, vectors, colours, rectangles, texts, bytes,
// booleans). Returns what was expected when Text is not such a value; references and lists are
// not plain and are refused.
std::optional<std::string> ParsePlainValue(TPropertyType Type, std::string_view Text, TPropertyValue& Value);

// The text that parses back to exactly the same stored value.
std::string FormatPlainValue(TPropertyType Type, const TPropertyValue& Value);

// Whether values of the type are written as text by the two functions above.
bool IsPlainType(TPropertyType Type);

// A float in C syntax (1.5, -2e3, .5, 1.5f, 0x1.8p1, inf, nan), parsed to the nearest 32-bit float.
std::optional<float> ParseFloat(std::string_view Text);
// The shortest text that parses back to the same float.
std::string FormatFloat(float Value);

} // namespace quor::tools
