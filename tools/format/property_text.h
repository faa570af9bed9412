// Property values as the text format writes them: plain values, enumeration names and key texts.
#pragma once

#include "core/quor_component.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// Parses Text as a value of the property of the component's class: a name where the property has
// enumeration values (a number still works), bracketed key names in a Keys text, otherwise as its
// type says. Returns what was expected when Text is not such a value.
std::optional<std::string> ParsePropertyText(const TQuorComponent& Component, const TQuorProperty& Property,
                                             std::string_view Text, TPropertyValue& Value);

// The text that parses back to exactly the same value: names where the value has one.
std::string FormatPropertyText(const TQuorComponent& Component, const TQuorProperty& Property,
                               const TPropertyValue& Value);

// What is suspicious about a value that is valid all the same: an enumeration value no name
// covers, a Keys text that spells a key's name letter by letter. None when nothing is.
std::optional<std::string> PropertyValueWarning(const TQuorComponent& Component, const TQuorProperty& Property,
                                                const TPropertyValue& Value);

} // namespace quor::tools
