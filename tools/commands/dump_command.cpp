// quor dump: writes a game or a data block back in the text project format.
#include "platform/output_file.h"
#include "tools/commands/command_arguments.h"
#include "tools/commands/project_building.h"
#include "tools/commands/standard_output.h"
#include "tools/commands/tool_command.h"
#include "tools/format/xml_project_writer.h"

#include <optional>

namespace quor::tools {
namespace {

// Reads a built game or data block back into a project and writes it as text, to a file or to
// standard output. The output path is checked first, and the text is complete before any of it
// goes out.
constexpr const char* Usage =
    "usage: quor dump IN [-o OUT.xml]\n\n"
    "Reads IN, a game built by quor build or a data block written with --data-only, and writes its\n"
    "project in the text format, expression code in the expression language. Components that\n"
    "references name get generated names. Building the dump gives back the same data block.\n\n"
    "  -o OUT.xml   the file to write (default: standard output)\n";

int RunDump(const std::vector<std::string>& Arguments) {
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {{"-o", true}}, 1, 1, "dump");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  const std::optional<std::string> Output = Parsed.Get("-o");
  // Needed only with -o, as standard output has no path that could be the input.
  if (Output) RefuseOutputOverInput(*Output, Parsed.Positional[0]);
  // Formatting the whole text in memory first means that a failed read leaves an existing output
  // file untouched.
  const std::string Text = WriteTextProject(*ReadBuiltProject(Parsed.Positional[0]));
  if (Output) {
    // The false leaves the file without the executable mark that quor build asks for on a game.
    WriteOutputFile(*Output, std::vector<std::uint8_t>(Text.begin(), Text.end()), false);
  } else {
    WriteStandardOutput(Text);
  }
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(dump, "writes a game or data block as a text project", RunDump);

} // namespace quor::tools
