// quor check: validates a text project and writes nothing.
#include "tools/command_arguments.h"
#include "tools/project_building.h"
#include "tools/tool_command.h"

#include <cstdio>

namespace quor::tools {
namespace {

// Parses one positional input, builds its project data and drops the result, so success shows only
// as exit status 0 with no output.
constexpr const char* Usage =
    "usage: quor check IN.xml\n\n"
    "Reads the text project, resolves its names, compiles its expressions and packs its data as\n"
    "build would, writing nothing. Prints nothing and exits with 0 when the project is valid;\n"
    "otherwise prints the first error as file:line:column: message and exits with 1.\n";

int RunCheck(const std::vector<std::string>& Arguments) {
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {}, 1, 1, "check");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  // Called for its checks alone: the returned data is ignored, and the return below is reached
  // only if the build came back normally.
  BuildProjectData(Parsed.Positional[0]);
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(check, "validates a text project, writes nothing", RunCheck);

} // namespace quor::tools
