// Parsing the values of a scripted run's options, shared by quor render and the web player's test mode.
#include "tools/script/script_arguments.h"

#include "platform/fatal_error.h"
#include "tools/script/key_names.h"
#include "tools/script/name_suggestions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace quor::tools {

// Turns the text of option values into frame counts, a time step, key holds and mouse moves.
// ParseKeyHold and ParseMouseMove cut their text at the separators and leave each piece to
// ParseCount or ParseKeyName, so an empty or malformed piece is refused there. A number must use
// up its whole text. ShowFatalError does not return, and the code after each check relies on that
// to work with valid values only.
std::int32_t ParseCount(std::string_view Text, const std::string& What, std::int64_t Minimum) {
  std::int32_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty() || Value < Minimum)
    ShowFatalError(What + " must be a whole number of at least " + std::to_string(Minimum) + ", not '" + std::string(Text) + "'");
  return Value;
}

double ParseStep(std::string_view Text) {
  // Plain decimal numbers only: strtod alone would also take leading spaces, a plus sign and hex.
  const std::string Copy(Text);
  const bool Plain = !Copy.empty() && Copy.find_first_not_of("0123456789.eE-") == std::string::npos;
  char* End = nullptr;
  // The allowed characters still admit text such as 1-2: strtod stops after the 1, and the End
  // check below refuses it. The range test comes before the cast to float, so 1e39 is refused
  // without being converted.
  const double Value = Plain ? std::strtod(Copy.c_str(), &End) : 0;
  // A step that rounds to a float of 0 would leave the clock on real time.
  if (!Plain || End != Copy.c_str() + Copy.size() || !std::isfinite(Value) ||
      Value > std::numeric_limits<float>::max() || static_cast<float>(Value) <= 0)
    ShowFatalError("--dt must be a positive number of seconds, not '" + std::string(Text) + "'");
  return Value;
}

namespace {

std::uint8_t ParseKeyName(std::string_view Name) {
  if (const std::optional<std::uint8_t> Code = KeyCodeForName(Name)) return *Code;
  // The list of names is built only once the lookup has failed, to feed the suggestion.
  std::vector<std::string> Names;
  for (const TNamedKey& Key : NamedKeys()) Names.emplace_back(Key.Name);
  ShowFatalError("unknown key '" + std::string(Name) + "' (one character, or space, enter, escape, tab, backspace, shift, ctrl, "
         "left, right, up, down, insert, delete, f1-f12, mouse)" + DidYouMean(Name, Names));
}

} // namespace

TKeyHold ParseKeyHold(std::string_view Text) {
  const std::size_t Colon = Text.find(':');
  if (Colon == std::string_view::npos) ShowFatalError("--key wants FROM[-TO]:KEY, not '" + std::string(Text) + "'");
  const std::string_view Frames = Text.substr(0, Colon);
  const std::size_t Dash = Frames.find('-');
  TKeyHold Hold;
  Hold.From = ParseCount(Frames.substr(0, Dash), "--key's first frame", 1);
  if (Dash != std::string_view::npos) {
    // Widening before adding 1 keeps a first frame of 2147483647 from overflowing; no end frame
    // can then meet the minimum.
    Hold.To = ParseCount(Frames.substr(Dash + 1), "--key's end frame", std::int64_t{Hold.From} + 1);
  }
  Hold.Code = ParseKeyName(Text.substr(Colon + 1));
  return Hold;
}

TMouseMove ParseMouseMove(std::string_view Text) {
  const std::size_t Colon = Text.find(':');
  // The comma counts only after the colon: 12:34,56 gives frame 12, X 34 and Y 56, while 1,2:3 is
  // refused.
  const std::size_t Comma = Text.find(',', Colon == std::string_view::npos ? 0 : Colon);
  if (Colon == std::string_view::npos || Comma == std::string_view::npos)
    ShowFatalError("--mouse wants FRAME:X,Y, not '" + std::string(Text) + "'");
  TMouseMove Move;
  Move.Frame = ParseCount(Text.substr(0, Colon), "--mouse's frame", 1);
  Move.X = ParseCount(Text.substr(Colon + 1, Comma - Colon - 1), "--mouse's X", 0);
  Move.Y = ParseCount(Text.substr(Comma + 1), "--mouse's Y", 0);
  return Move;
}

} // namespace quor::tools
