// The options of a scripted run (--frames, --dt, --key, --mouse, --out, --audio), read alike by quor
// render and by the Windows and web players' test modes, with one set of messages. Anything wrong
// is a fatal error that names the option as its source spells it.
#pragma once

#include "app/headless_run.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// Where the options come from: a command line (--frames 3 --audio FILE.wav), or the settings in a
// web page's address (frames=3&audio=1), which the page hands over as --frames 3 and --audio, and
// whose messages name them as the address does (frames). A page writes no files: its picture is
// the canvas, and audio=1 asks for the sound's checksum.
enum class TOptionSource : std::uint8_t { CommandLine, PageAddress };

struct TScriptedRunOptions {
  THeadlessScript Script;  // frames, step, keys, mouse moves, and whether the sound is captured
  double Step = 1.0 / 60;  // --dt exactly as given, for the sound's frame counts
  std::string Out;         // --out FILE
  std::string Audio;       // --audio FILE
};

class TScriptedRunReader {
public:
  explicit TScriptedRunReader(TOptionSource Source) : Source(Source) {}

  // Reads the option at Arguments[I] with its value, leaving I on the last argument it used.
  // False, with I unchanged, for an argument that is not a scripted run's option.
  bool Read(const std::vector<std::string>& Arguments, std::size_t& I);
  // "unknown option X", with the nearest of the scripted run's options and the caller's own;
  // without options of the caller's own, the message lists the scripted run's.
  [[noreturn]] void RefuseUnknown(std::string_view Argument, const std::vector<std::string>& OwnOptions = {}) const;
  // The options read so far, the step and the sound's capture set in the script.
  TScriptedRunOptions Options() const;

private:
  std::string Named(std::string_view Option) const;

  TOptionSource Source;
  TScriptedRunOptions Parsed;
};

// Every argument from First on as a scripted run's option, refusing anything else.
TScriptedRunOptions ReadScriptedRunOptions(const std::vector<std::string>& Arguments, std::size_t First,
                                           TOptionSource Source);

// The value after the option at Arguments[I], I moved onto it; a fatal error when none follows.
const std::string& OptionValue(const std::vector<std::string>& Arguments, std::size_t& I);

// A whole number of at least Minimum; What names it in the error. Minimum is wider than the
// count so that "one after the largest frame" stays representable.
std::int32_t ParseCount(std::string_view Text, const std::string& What, std::int64_t Minimum);

} // namespace quor::tools
