// Reading a scripted run's options: quor render's, and the Windows and web players' test modes'.
#include "tools/script/scripted_run_options.h"

#include "platform/fatal_error.h"
#include "tools/script/key_names.h"
#include "tools/script/name_suggestions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quor::tools {
namespace {

// Reads a scripted run's options from an argument list into one TScriptedRunOptions.
// ReadScriptedRunOptions steps an index through the list; TScriptedRunReader::Read recognises an
// option by this table, moves the shared index onto its value and collects the result in Parsed,
// and Options hands out a copy. An argument that Read declines goes to RefuseUnknown, which draws
// its suggestions from the same table. Failed checks end in ShowFatalError, which does not return.
constexpr std::array<std::string_view, 6> OptionNames = {"frames", "dt", "key", "mouse", "out", "audio"};

// A positive number of seconds that stays positive as a float.
double ParseStep(std::string_view Text, const std::string& What) {
  // Plain decimal numbers only: strtod alone would also take leading spaces, a plus sign and hex.
  const std::string Copy(Text);
  const bool Plain = !Copy.empty() && Copy.find_first_not_of("0123456789.eE-") == std::string::npos;
  char* End = nullptr;
  const double Value = Plain ? std::strtod(Copy.c_str(), &End) : 0;
  // A step that rounds to a float of 0 would leave the clock on real time.
  if (!Plain || End != Copy.c_str() + Copy.size() || !std::isfinite(Value) ||
      Value > std::numeric_limits<float>::max() || static_cast<float>(Value) <= 0)
    ShowFatalError(What + " must be a positive number of seconds, not '" + Copy + "'");
  return Value;
}

std::uint8_t ParseKeyName(std::string_view Name) {
  if (const std::optional<std::uint8_t> Code = KeyCodeForName(Name)) return *Code;
  std::vector<std::string> Names;
  for (const TNamedKey& Key : NamedKeys()) Names.emplace_back(Key.Name);
  ShowFatalError("unknown key '" + ShownName(Name) + "' (one character, or space, enter, escape, tab, backspace, shift, ctrl, "
         "left, right, up, down, insert, delete, f1-f12, mouse)" + DidYouMean(Name, Names));
}

// FROM[-TO]:KEY.
TKeyHold ParseKeyHold(std::string_view Text, const std::string& What) {
  const std::size_t Colon = Text.find(':');
  if (Colon == std::string_view::npos) ShowFatalError(What + " wants FROM[-TO]:KEY, not '" + std::string(Text) + "'");
  const std::string_view Frames = Text.substr(0, Colon);
  // The dash is sought before the colon only, so a dash in the key's part never reads as a range.
  // For 10-20:space, From is 10 and To must be at least 11; without a dash the first count takes
  // all of Frames and To keeps its default.
  const std::size_t Dash = Frames.find('-');
  TKeyHold Hold;
  Hold.From = ParseCount(Frames.substr(0, Dash), What + "'s first frame", 1);
  if (Dash != std::string_view::npos)
    Hold.To = ParseCount(Frames.substr(Dash + 1), What + "'s end frame", std::int64_t{Hold.From} + 1);
  Hold.Code = ParseKeyName(Text.substr(Colon + 1));
  return Hold;
}

// FRAME:X,Y.
TMouseMove ParseMouseMove(std::string_view Text, const std::string& What) {
  const std::size_t Colon = Text.find(':');
  const std::size_t Comma = Text.find(',', Colon == std::string_view::npos ? 0 : Colon);
  if (Colon == std::string_view::npos || Comma == std::string_view::npos)
    ShowFatalError(What + " wants FRAME:X,Y, not '" + std::string(Text) + "'");
  TMouseMove Move;
  Move.Frame = ParseCount(Text.substr(0, Colon), What + "'s frame", 1);
  Move.X = ParseCount(Text.substr(Colon + 1, Comma - Colon - 1), What + "'s X", 0);
  Move.Y = ParseCount(Text.substr(Comma + 1), What + "'s Y", 0);
  return Move;
}

} // namespace

TScriptedRunOptions ReadScriptedRunOptions(const std::vector<std::string>& Arguments, std::size_t First,
                                           TOptionSource Source) {
  TScriptedRunReader Reader(Source);
  for (std::size_t I = First; I < Arguments.size(); ++I)
    if (!Reader.Read(Arguments, I)) Reader.RefuseUnknown(Arguments[I]);
  return Reader.Options();
}

const std::string& OptionValue(const std::vector<std::string>& Arguments, std::size_t& I) {
  // The next argument is the value whatever it looks like, so --frames -1 gets as far as
  // ParseCount and fails its minimum.
  if (I + 1 >= Arguments.size()) ShowFatalError(Arguments[I] + " needs a value");
  return Arguments[++I];
}

std::int32_t ParseCount(std::string_view Text, const std::string& What, std::int64_t Minimum) {
  std::int32_t Value = 0;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  if (Error != std::errc() || End != Text.data() + Text.size() || Text.empty() || Value < Minimum)
    ShowFatalError(What + " must be a whole number of at least " + std::to_string(Minimum) + ", not '" + std::string(Text) + "'");
  return Value;
}

std::string TScriptedRunReader::Named(std::string_view Option) const {
  return (Source == TOptionSource::CommandLine ? "--" : "") + std::string(Option);
}

bool TScriptedRunReader::Read(const std::vector<std::string>& Arguments, std::size_t& I) {
  const std::string_view Argument = Arguments[I];
  // The prefix test must come first: substr(2) throws on an argument shorter than 2 characters.
  const auto Known = std::find_if(OptionNames.begin(), OptionNames.end(), [&](std::string_view Name) {
    return Argument.starts_with("--") && Argument.substr(2) == Name;
  });
  if (Known == OptionNames.end()) return false;
  const std::string Option = Named(*Known);
  const bool Page = Source == TOptionSource::PageAddress;
  if (Page && *Known == "out") RefuseUnknown(Argument);
  // The page's audio=1 arrives as a flag.
  if (Page && *Known == "audio") {
    Parsed.Script.CaptureSound = true;
    return true;
  }
  const std::string& Value = OptionValue(Arguments, I);
  // A repeated frames or dt replaces the earlier one, while keys and mouse moves add up in the
  // order given. The last branch takes every other name in the table, so a new option needs its
  // own branch before it.
  if (*Known == "frames") Parsed.Script.Frames = ParseCount(Value, Option, 1);
  else if (*Known == "dt") Parsed.Step = ParseStep(Value, Option);
  else if (*Known == "key") Parsed.Script.Keys.push_back(ParseKeyHold(Value, Option));
  else if (*Known == "mouse") Parsed.Script.MouseMoves.push_back(ParseMouseMove(Value, Option));
  else {
    if (Value.empty()) ShowFatalError(Option + " needs a file name");
    (*Known == "out" ? Parsed.Out : Parsed.Audio) = Value;
    // This runs for out as well, so it looks at Audio instead of setting true: --out alone leaves
    // capture off, and --out after --audio leaves it on.
    Parsed.Script.CaptureSound = !Parsed.Audio.empty();
  }
  return true;
}

void TScriptedRunReader::RefuseUnknown(std::string_view Argument, const std::vector<std::string>& OwnOptions) const {
  const bool Page = Source == TOptionSource::PageAddress;
  // The page hands its settings over with a "--" before them.
  const std::string_view Name = Page && Argument.starts_with("--") ? Argument.substr(2) : Argument;
  // Name and candidates must be spelled alike, or the dashes count as edits: on a page, frmes is 1
  // edit from frames, but --frmes would be 3, over the 2 allowed for its 7 characters. The
  // caller's options come first and so win a tie.
  std::vector<std::string> Candidates = OwnOptions;
  for (const std::string_view Option : OptionNames)
    if (!Page || Option != "out") Candidates.push_back(Named(Option));
  const char* const Taken =
      !OwnOptions.empty() ? ""
      : Page ? " (a test page takes frames=N, dt=SECONDS, key=FROM[-TO]:KEY, mouse=FRAME:X,Y, audio=1)"
             : " (a test run takes --frames N, --dt SECONDS, --key FROM[-TO]:KEY, --mouse FRAME:X,Y, --out FILE, --audio FILE)";
  ShowFatalError("unknown option " + std::string(Name) + DidYouMean(Name, Candidates) + Taken);
}

TScriptedRunOptions TScriptedRunReader::Options() const {
  TScriptedRunOptions Options = Parsed;
  // Set here and not in Read, so that the default step of 1/60 reaches the script even when no dt
  // was given.
  Options.Script.Step = static_cast<float>(Options.Step);
  return Options;
}

} // namespace quor::tools
