// Sub-commands of the quor tool: each registers itself with its name, a one-line summary and its entry.
#pragma once

#include <string>
#include <vector>

namespace quor::tools {

// Arguments after the sub-command's name. Returns the exit status.
using TToolEntry = int (*)(const std::vector<std::string>& Arguments);

struct TToolCommand {
  const char* Name;
  const char* Summary;
  TToolEntry Run;
};

const std::vector<TToolCommand>& ToolCommands();
void RegisterToolCommand(const TToolCommand& Command);

struct TToolCommandRegistration {
  explicit TToolCommandRegistration(const TToolCommand& Command) { RegisterToolCommand(Command); }
};

// QUOR_TOOL_COMMAND(render, "renders frames headless", RunRender); once, in the command's .cpp file.
#define QUOR_TOOL_COMMAND(Name, Summary, Entry) \
  static const ::quor::tools::TToolCommandRegistration Name##ToolCommand({#Name, Summary, Entry})

} // namespace quor::tools
