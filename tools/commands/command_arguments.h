// Command-line parsing shared by the quor sub-commands.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quor::tools {

struct TOptionSpec {
  const char* Name;  // "-o", "--player"
  bool TakesValue;
};

struct TCommandArguments {
  std::vector<std::string> Positional;
  std::map<std::string, std::string> Options;  // a flag without value maps to ""
  std::vector<std::string> Passed;             // everything after "--"
  bool Help = false;

  bool Has(const std::string& Name) const { return Options.count(Name) != 0; }
  std::optional<std::string> Get(const std::string& Name) const;
};

// Splits Arguments by the options a command knows. An unknown option, a missing value, or a
// positional count outside MinPositional..MaxPositional (unless --help) is fatal.
TCommandArguments ParseCommandArguments(const std::vector<std::string>& Arguments,
                                        const std::vector<TOptionSpec>& Options, std::size_t MinPositional,
                                        std::size_t MaxPositional, const char* CommandName);

// Prints a command's usage text to standard output; the result is the exit status 0.
int PrintCommandHelp(const char* Usage);

} // namespace quor::tools
