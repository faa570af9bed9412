// Option parsing for the sub-commands.
#include "tools/commands/command_arguments.h"

#include "platform/fatal_error.h"
#include "tools/commands/standard_output.h"

#include <cctype>

namespace quor::tools {

// Sorts a sub-command's arguments into options, positionals and passed-through ones in one pass
// from left to right, then checks the positional count. Commands query the result by option name,
// where an absent option gives nullopt and a flag an empty string. They must look at Help before
// touching the positionals.
std::optional<std::string> TCommandArguments::Get(const std::string& Name) const {
  const auto Found = Options.find(Name);
  if (Found == Options.end()) return std::nullopt;
  return Found->second;
}

namespace {

// "--name" or "-x"; other arguments that start with "-" (such as the expression "-sin(1)") are not.
bool LooksLikeOption(const std::string& Argument) {
  return Argument.size() > 1 && Argument[0] == '-' &&
         (Argument[1] == '-' || (Argument.size() == 2 && std::isalpha(static_cast<unsigned char>(Argument[1]))));
}

} // namespace

TCommandArguments ParseCommandArguments(const std::vector<std::string>& Arguments,
                                        const std::vector<TOptionSpec>& Options, std::size_t MinPositional,
                                        std::size_t MaxPositional, const char* CommandName) {
  const std::string SeeHelp = std::string(" (see quor ") + CommandName + " --help)";
  TCommandArguments Parsed;
  for (std::size_t I = 0; I < Arguments.size(); ++I) {
    const std::string& Argument = Arguments[I];
    if (Argument == "--") {
      Parsed.Passed.assign(Arguments.begin() + static_cast<std::ptrdiff_t>(I) + 1, Arguments.end());
      break;
    }
    if (Argument == "--help" || Argument == "-h") {
      Parsed.Help = true;
      // Leaves before the count checks, so Positional may be empty here. An unknown option
      // standing before --help is still fatal.
      return Parsed;
    }
    const TOptionSpec* Spec = nullptr;
    for (const TOptionSpec& Option : Options)
      if (Argument == Option.Name) Spec = &Option;
    // Something like "-5" or a lone "-" does not look like an option and falls through to the
    // positionals.
    if (!Spec && LooksLikeOption(Argument)) ShowFatalError("unknown option " + Argument + SeeHelp);
    if (Spec) {
      std::string Value;
      if (Spec->TakesValue) {
        if (I + 1 >= Arguments.size()) ShowFatalError("expected a value after " + Argument + SeeHelp);
        // Takes the next argument whatever it looks like, and the increment keeps the loop from
        // reading it again.
        Value = Arguments[++I];
      }
      // A repeated option overwrites its earlier value, so the last one counts.
      Parsed.Options[Argument] = Value;
      continue;
    }
    Parsed.Positional.push_back(Argument);
  }
  if (Parsed.Positional.size() < MinPositional)
    ShowFatalError("expected " + std::string(MinPositional == 1 ? "an input" : "more arguments") + SeeHelp);
  if (Parsed.Positional.size() > MaxPositional)
    ShowFatalError("unexpected argument " + Parsed.Positional[MaxPositional] + SeeHelp);
  return Parsed;
}

int PrintCommandHelp(const char* Usage) {
  WriteStandardOutput(Usage);
  return 0;
}

} // namespace quor::tools
