// The Keys text of a KeyPress as the text format writes it: key names in brackets, other characters as themselves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quor::tools {

// "[left][right]a" is the stored text "%'a": a key name in brackets stands for the character
// whose code is that key's slot, "[91]" for the byte 91 (any of 1-255), and every other character
// for itself. Sets Stored and returns none, or returns what was expected.
std::optional<std::string> ParseKeyText(std::string_view Text, std::string& Stored);

// The text that ParseKeyText reads back as Stored: keys with a name are written by name, letters,
// digits and unnamed punctuation as themselves, "[" and unprintable bytes by number.
std::string FormatKeyText(std::string_view Stored);

// The key name that Stored spells out letter by letter ("Left", "SPACE"), or none: such a text
// watches the letters, not the named key.
std::optional<std::string_view> SpelledKeyName(std::string_view Stored);

} // namespace quor::tools
