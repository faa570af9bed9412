// Parsing the options of a headless run: frame counts, the time step, key holds and mouse moves.
#include "tools/player/headless_options.h"

#include "platform/fatal_error.h"
#include "tools/format/key_names.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace quor::tools {
namespace {

// Turns the text of each option into a checked value, or ends in a fatal error that quotes the
// text. The parsers for key holds and mouse moves only split their text at the separators and
// leave each number to ParseCount, so range checks and wording stay the same everywhere.
[[noreturn]] void Refuse(const std::string& Text) { ShowFatalError(Text); }

std::uint8_t ParseKeyName(std::string_view Name) {
  if (const std::optional<std::uint8_t> Code = KeyCodeForName(Name)) return *Code;
  Refuse("unknown key '" + std::string(Name) + "' (one character, or space, enter, escape, tab, backspace, shift, ctrl, "
         "left, right, up, down, insert, delete, f1-f12, mouse)");
}

} // namespace

std::int32_t ParseCount(std::string_view Text, const std::string& What, std::int64_t Minimum) {
  std::int32_t Value = 0;
  // from_chars stops at the first character that does not fit, so End must reach the end of the
  // text: "12x" is refused. It also takes no leading space or plus sign, and reports a number too
  // large for 32 bits as an error.
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty() || Value < Minimum)
    Refuse(What + " must be a whole number of at least " + std::to_string(Minimum) + ", not '" + std::string(Text) + "'");
  return Value;
}

// The range is tested before the cast, since converting a double beyond the float range is
// undefined. 1e39 fails the maximum test, and 1e-50 passes it but becomes 0 as a float and is
// refused.
double ParseStep(std::string_view Text) {
  double Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // A step that rounds to a float of 0 would leave the clock on real time.
  if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty() || !std::isfinite(Value) ||
      Value > std::numeric_limits<float>::max() || static_cast<float>(Value) <= 0)
    Refuse("--dt must be a positive number of seconds, not '" + std::string(Text) + "'");
  return Value;
}

// "5-10:space" splits at the colon into "5-10" and "space", then at the dash into From 5 and To
// 10. The dash is sought in the frames alone, so "5:-" names the dash key. Without a dash, To
// keeps its default.
TKeyHold ParseKeyHold(std::string_view Text) {
  const std::size_t Colon = Text.find(':');
  if (Colon == std::string_view::npos) Refuse("--key wants FROM[-TO]:KEY, not '" + std::string(Text) + "'");
  const std::string_view Frames = Text.substr(0, Colon);
  const std::size_t Dash = Frames.find('-');
  TKeyHold Hold;
  Hold.From = ParseCount(Frames.substr(0, Dash), "--key's first frame", 1);
  if (Dash != std::string_view::npos) {
    // The end must be at least From + 1, added in 64 bits so that the largest From does not
    // overflow.
    Hold.To = ParseCount(Frames.substr(Dash + 1), "--key's end frame", std::int64_t{Hold.From} + 1);
  }
  Hold.Code = ParseKeyName(Text.substr(Colon + 1));
  return Hold;
}

TMouseMove ParseMouseMove(std::string_view Text) {
  const std::size_t Colon = Text.find(':');
  // Sought from the colon on, so a comma before it does not count: "1,2:3" is refused. In
  // "3:100,50" the colon is at 1 and the comma at 5, which leaves 3 characters for X.
  const std::size_t Comma = Text.find(',', Colon == std::string_view::npos ? 0 : Colon);
  if (Colon == std::string_view::npos || Comma == std::string_view::npos)
    Refuse("--mouse wants FRAME:X,Y, not '" + std::string(Text) + "'");
  TMouseMove Move;
  Move.Frame = ParseCount(Text.substr(0, Colon), "--mouse's frame", 1);
  Move.X = ParseCount(Text.substr(Colon + 1, Comma - Colon - 1), "--mouse's X", 0);
  Move.Y = ParseCount(Text.substr(Comma + 1), "--mouse's Y", 0);
  return Move;
}

const std::string& ParseFileName(const std::string& Text, const std::string& Option) {
  if (Text.empty()) Refuse(Option + " needs a file name");
  return Text;
}

} // namespace quor::tools
