// Key names: what quor render's --key accepts and what a KeyPress's Keys text writes in brackets.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quor::tools {

struct TNamedKey {
  std::string_view Name;
  std::uint8_t Code;  // key-table slot
};

// space, enter, escape, tab, backspace, shift, ctrl, left, right, up, down, insert, delete,
// f1-f12, mouse; in that order, so the first name of a code is its usual one.
std::span<const TNamedKey> NamedKeys();

// The key-table slot Name stands for: one printable character as project data names keys
// (lower-case letters name the upper-case key, '{' the left mouse button), or one of the names
// above. None for anything else.
std::optional<std::uint8_t> KeyCodeForName(std::string_view Name);

// The slot of one of the names above; none for anything else.
std::optional<std::uint8_t> NamedKeyCode(std::string_view Name);

// Whether Code is the slot of a character a-z, which in a Keys text names a letter key: a named key
// there (F1 to F11, at p to z) cannot be watched.
constexpr bool IsLetterSlot(std::uint8_t Code) { return Code >= 'a' && Code <= 'z'; }

} // namespace quor::tools
