// Key names, mapped to key-table slots.
#include "tools/script/key_names.h"

#include "platform/keyboard.h"

#include <array>

namespace quor::tools {
namespace {

// "mouse" comes before "f12", its slot's other name, so that the slot is written as mouse.
constexpr std::array<TNamedKey, 26> Keys{{
    {"space", KeySpace},         {"enter", KeyEnter},     {"escape", KeyEscape}, {"tab", KeyTab},
    {"backspace", KeyBackspace}, {"shift", KeyShift},     {"ctrl", KeyCtrl},     {"left", KeyLeft},
    {"right", KeyRight},         {"up", KeyUp},           {"down", KeyDown},     {"insert", KeyInsert},
    {"delete", KeyDelete},       {"mouse", KeyMouseLeft}, {"f1", KeyF1},         {"f2", KeyF1 + 1},
    {"f3", KeyF1 + 2},           {"f4", KeyF1 + 3},       {"f5", KeyF1 + 4},     {"f6", KeyF1 + 5},
    {"f7", KeyF1 + 6},           {"f8", KeyF1 + 7},       {"f9", KeyF1 + 8},     {"f10", KeyF1 + 9},
    {"f11", KeyF1 + 10},         {"f12", KeyF12},
}};

} // namespace

std::span<const TNamedKey> NamedKeys() { return Keys; }

std::optional<std::uint8_t> KeyCodeForName(std::string_view Name) {
  if (Name.size() == 1 && Name[0] >= ' ' && Name[0] <= '~') return KeyCodeForCharacter(static_cast<std::uint8_t>(Name[0]));
  return NamedKeyCode(Name);
}

std::optional<std::uint8_t> NamedKeyCode(std::string_view Name) {
  for (const TNamedKey& Key : Keys)
    if (Name == Key.Name) return Key.Code;
  return std::nullopt;
}

} // namespace quor::tools
