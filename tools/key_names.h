// Key names on the command line: what quor render's --key accepts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quor::tools {

// The key-table slot Name stands for: one printable character as project data names keys
// (lower-case letters name the upper-case key, '{' the left mouse button), or one of space,
// enter, escape, tab, backspace, shift, ctrl, left, right, up, down, insert, delete, f1-f12,
// mouse. None for anything else.
std::optional<std::uint8_t> KeyCodeForName(std::string_view Name);

} // namespace quor::tools
