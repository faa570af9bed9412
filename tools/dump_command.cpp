// quor dump: writes a game or a data block back in the text project format.
#include "core/project_reader.h"
#include "platform/fatal_error.h"
#include "platform/files.h"
#include "tools/command_arguments.h"
#include "tools/project_building.h"
#include "tools/tool_command.h"
#include "tools/xml_project_writer.h"

#include <cstdio>
#include <cstring>

namespace quor::tools {
namespace {

// Turns a built game or a bare data block back into project text. The input's first bytes decide
// the route: an ELF program must carry an appended project, which is unpacked, and anything else
// is read as project data directly. Both routes yield a component tree, which is written as text
// to the -o file or to standard output.
constexpr const char* Usage =
    "usage: quor dump IN [-o OUT.xml]\n\n"
    "Reads IN, a game built by quor build or a data block written with --data-only, and writes its\n"
    "project in the text format, expression code in the expression language. Components that\n"
    "references name get generated names. Building the dump gives back the same data block.\n\n"
    "  -o OUT.xml   the file to write (default: standard output)\n";

bool IsProgram(const std::vector<std::uint8_t>& File) {
  // The size is tested before the comparison, so a file shorter than four bytes, even an empty
  // one, counts as data and is not read past its end.
  static const std::uint8_t ElfMagic[] = {0x7f, 'E', 'L', 'F'};
  return File.size() >= sizeof ElfMagic && std::memcmp(File.data(), ElfMagic, sizeof ElfMagic) == 0;
}

int RunDump(const std::vector<std::string>& Arguments) {
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {{"-o", true}}, 1, 1, "dump");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  const std::string& Input = Parsed.Positional[0];
  const std::vector<std::uint8_t> File = ReadWholeFile(Input);
  // Must come before the read below, which takes every ELF file for a packed project.
  if (IsProgram(File) && !HasAppendedProject(File)) ShowFatalError(Input + " is a program with no project appended");
  const auto Root = IsProgram(File) ? ReadPackedProject(File) : ReadProjectData(File.data(), File.size());
  const std::string Text = WriteTextProject(*Root);
  if (const auto Output = Parsed.Get("-o")) {
    WriteOutputFile(*Output, std::vector<std::uint8_t>(Text.begin(), Text.end()), false);
  } else {
    std::fwrite(Text.data(), 1, Text.size(), stdout);
  }
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(dump, "writes a game or data block as a text project", RunDump);

} // namespace quor::tools
