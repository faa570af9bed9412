// Key names on the command line, mapped to key-table slots.
#include "tools/key_names.h"

#include "platform/keyboard.h"

#include <array>
#include <string>
#include <utility>

namespace quor::tools {

// Tries a single printable character first, then the table of words, then f1 to f12, and matches
// words by exact case. A lone "f" is therefore the character key.
std::optional<std::uint8_t> KeyCodeForName(std::string_view Name) {
  if (Name.size() == 1 && Name[0] >= ' ' && Name[0] <= '~') return KeyCodeForCharacter(static_cast<std::uint8_t>(Name[0]));
  static const std::array<std::pair<std::string_view, std::uint8_t>, 14> Names{{
      {"space", KeySpace}, {"enter", KeyEnter}, {"escape", KeyEscape}, {"tab", KeyTab}, {"backspace", KeyBackspace},
      {"shift", KeyShift}, {"ctrl", KeyCtrl}, {"left", KeyLeft}, {"right", KeyRight}, {"up", KeyUp},
      {"down", KeyDown}, {"insert", KeyInsert}, {"delete", KeyDelete}, {"mouse", KeyMouseLeft},
  }};
  for (const auto& [KeyName, Code] : Names)
    if (Name == KeyName) return Code;
  // Comparing with the number's own text rejects f01 and f13. The slots must be consecutive: f12
  // is KeyF1 + 11.
  if (Name.size() > 1 && Name.front() == 'f')
    for (int Number = 1; Number <= 12; ++Number)
      if (Name.substr(1) == std::to_string(Number)) return static_cast<std::uint8_t>(KeyF1 + Number - 1);
  return std::nullopt;
}

} // namespace quor::tools
