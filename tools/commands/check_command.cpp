// quor check: validates a text project and writes nothing.
#include "tools/commands/command_arguments.h"
#include "tools/commands/project_building.h"
#include "tools/commands/tool_command.h"

namespace quor::tools {
namespace {

// Puts one input through the same project build as the build command and drops the bytes, so the
// outcome is carried by the messages and the exit status.
constexpr const char* Usage =
    "usage: quor check IN.xml [--strict]\n\n"
    "Reads the text project, resolves its names, compiles its expressions and packs its data as\n"
    "build would, writing nothing, and checks for what is known to fail or to do nothing when the\n"
    "game runs. Prints nothing and exits with 0 when the project is valid; otherwise prints the\n"
    "first error as file:line:column: message and exits with 1. Warnings (valid, but suspect:\n"
    "file:line:column: warning: message) are printed and do not change the exit status.\n\n"
    "  --strict   warnings are errors too\n";

int RunCheck(const std::vector<std::string>& Arguments) {
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {{"--strict", false}}, 1, 1, "check");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  // Passes the strict flag on just as quor build does, so both commands judge a project alike. The
  // flag goes into the build because warnings are raised there, not here.
  BuildProjectData(Parsed.Positional[0], Parsed.Has("--strict"));
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(check, "validates a text project, writes nothing", RunCheck);

} // namespace quor::tools
