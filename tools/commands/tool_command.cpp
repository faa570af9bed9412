// The table of quor sub-commands.
#include "tools/commands/tool_command.h"

#include <algorithm>
#include <cstring>

namespace quor::tools {
namespace {
// Keeps the sub-commands in one table sorted by name. It is created on first use, so registrations
// from static initializers work in whatever order they run.
std::vector<TToolCommand>& Commands() {
  static auto* const Table = new std::vector<TToolCommand>();
  return *Table;
}
} // namespace

const std::vector<TToolCommand>& ToolCommands() { return Commands(); }

void RegisterToolCommand(const TToolCommand& Command) {
  auto& Table = Commands();
  // Inserting at the upper bound keeps the order without sorting again.
  Table.insert(std::upper_bound(Table.begin(), Table.end(), Command,
                                [](const TToolCommand& A, const TToolCommand& B) { return std::strcmp(A.Name, B.Name) < 0; }),
               Command);
}

} // namespace quor::tools
