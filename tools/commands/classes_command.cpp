// quor classes: every registered class with its id and properties.
#include "platform/fatal_error.h"
#include "tools/reference/class_reference.h"
#include "tools/commands/command_arguments.h"
#include "tools/commands/standard_output.h"
#include "tools/commands/tool_command.h"

namespace quor::tools {
namespace {

// Prints the reference of the registered classes in one of three forms. RunClasses answers --help
// first, refuses contradictory flags, then hands the text from ClassReferenceJson or
// ClassReference to standard output; the command itself only picks the form.
constexpr const char* Usage =
    "usage: quor classes [--markdown | --json]\n\n"
    "Lists every class this build knows, in class-id order: its id, its element name in the text\n"
    "format, and for each property its index, name, type, default, whether it is runtime-only,\n"
    "and the class a reference or list accepts.\n\n"
    "  --markdown   the same as Markdown tables (the class reference of docs/format.md)\n"
    "  --json       the same as JSON, with the element names each list accepts and the names each\n"
    "               value may take (the playground's completion and help)\n";

int RunClasses(const std::vector<std::string>& Arguments) {
  // The two zeros allow no positional arguments, so a stray word is fatal.
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {{"--markdown", false}, {"--json", false}}, 0, 0, "classes");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  // Without this check the JSON branch would win and --markdown would be ignored silently.
  if (Parsed.Has("--markdown") && Parsed.Has("--json")) ShowFatalError("--markdown and --json exclude each other");
  if (Parsed.Has("--json")) {
    WriteStandardOutput(ClassReferenceJson());
    return 0;
  }
  // With neither flag the result is plain text; --json has already returned above.
  WriteStandardOutput(ClassReference(Parsed.Has("--markdown") ? TReferenceStyle::Markdown : TReferenceStyle::PlainText));
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(classes, "lists every class with its id and properties", RunClasses);

} // namespace quor::tools
