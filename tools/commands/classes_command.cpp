// quor classes: every registered class with its id and properties.
#include "tools/reference/class_reference.h"
#include "tools/commands/command_arguments.h"
#include "tools/commands/standard_output.h"
#include "tools/commands/tool_command.h"

namespace quor::tools {
namespace {

// Prints the class reference made from the component registry, choosing between plain text and
// Markdown by a single flag. The command holds no class data of its own.
constexpr const char* Usage =
    "usage: quor classes [--markdown]\n\n"
    "Lists every class this build knows, in class-id order: its id, its element name in the text\n"
    "format, and for each property its index, name, type, default, whether it is runtime-only,\n"
    "and the class a reference or list accepts.\n\n"
    "  --markdown   the same as Markdown tables (the class reference of docs/format.md)\n";

int RunClasses(const std::vector<std::string>& Arguments) {
  // With both positional limits at 0, a stray argument such as a class name is refused instead of
  // being silently ignored; the listing cannot be narrowed to one class.
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {{"--markdown", false}}, 0, 0, "classes");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  WriteStandardOutput(ClassReference(Parsed.Has("--markdown") ? TReferenceStyle::Markdown : TReferenceStyle::PlainText));
  return 0;
}

} // namespace

QUOR_TOOL_COMMAND(classes, "lists every class with its id and properties", RunClasses);

} // namespace quor::tools
