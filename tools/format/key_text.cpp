// Reading and writing Keys texts with bracketed key names.
#include "tools/format/key_text.h"

#include "tools/script/key_names.h"
#include "tools/script/name_suggestions.h"

#include <cctype>
#include <charconv>

namespace quor::tools {
namespace {

// The stored character for a bracketed name or number.
std::optional<std::string> StoredCharacter(std::string_view Name, char& Character) {
  // A number counts only when from_chars consumes the whole name, so "65" is a code, while "65x",
  // an empty name or a number too large for unsigned goes on to the name lookup.
  unsigned Number = 0;
  const auto [End, Error] = std::from_chars(Name.data(), Name.data() + Name.size(), Number);
  if (!Name.empty() && Error == std::errc() && End == Name.data() + Name.size()) {
    // Zero is refused because a zero byte would end a text that is read as a C string.
    if (Number < 1 || Number > 255) return "expected a character code from 1 to 255 in brackets";
    Character = static_cast<char>(Number);
    return std::nullopt;
  }
  if (const auto Code = NamedKeyCode(Name)) {
    // The slot of such a key is a letter's code, so storing it would watch that letter. The
    // numeric form stays open: [112] stores p.
    if (IsLetterSlot(*Code))
      return "[" + std::string(Name) + "] cannot be watched: F1 to F11 have the codes of the characters p to z, "
                                         "which name the letter keys";
    Character = static_cast<char>(*Code);
    return std::nullopt;
  }
  std::string Names;
  std::vector<std::string> Watchable;
  for (const TNamedKey& Key : NamedKeys())
    if (!IsLetterSlot(Key.Code)) {
      Names += (Names.empty() ? "" : ", ") + std::string(Key.Name);
      Watchable.emplace_back(Key.Name);
    }
  return "unknown key name [" + ShownName(Name) + "]: expected one of " + Names + ", or a character code" +
         DidYouMean(Name, Watchable);
}

std::optional<std::string_view> NameOfCode(std::uint8_t Code) {
  for (const TNamedKey& Key : NamedKeys())
    if (Key.Code == Code) return Key.Name;
  return std::nullopt;
}

} // namespace

std::optional<std::string> ParseKeyText(std::string_view Text, std::string& Stored) {
  Stored.clear();
  for (std::size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] != '[') {
      Stored += Text[I];
      continue;
    }
    const std::size_t Close = Text.find(']', I + 1);
    if (Close == std::string_view::npos) return "expected a key name closed by ]: '[' starts one, [91] is the character [";
    char Character = 0;
    if (auto Expected = StoredCharacter(Text.substr(I + 1, Close - I - 1), Character)) return Expected;
    Stored += Character;
    I = Close;
  }
  return std::nullopt;
}

std::string FormatKeyText(std::string_view Stored) {
  std::string Text;
  for (const char Character : Stored) {
    const auto Code = static_cast<std::uint8_t>(Character);
    // Letters and digits come before the name lookup, because p to z are also the slots of F1 to
    // F11: a stored p would otherwise become a bracketed name that ParseKeyText refuses.
    if (std::isalnum(Code)) {
      Text += Character;
    } else if (const auto Name = NameOfCode(Code)) {
      Text += "[" + std::string(*Name) + "]";
    } else if (Code > ' ' && Code < 127 && Code != '[') {
      Text += Character;
    } else {
      Text += "[" + std::to_string(Code) + "]";
    }
  }
  return Text;
}

std::optional<std::string_view> SpelledKeyName(std::string_view Stored) {
  if (Stored.size() < 2) return std::nullopt;
  for (const TNamedKey& Key : NamedKeys()) {
    // Only Stored is lowercased below, so a match relies on the table's names being lower case.
    if (Key.Name.size() != Stored.size()) continue;
    bool Same = true;
    for (std::size_t I = 0; I < Stored.size(); ++I)
      Same = Same && std::tolower(static_cast<unsigned char>(Stored[I])) == Key.Name[I];
    if (Same) return Key.Name;
  }
  return std::nullopt;
}

} // namespace quor::tools
