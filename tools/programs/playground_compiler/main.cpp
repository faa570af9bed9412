// quor-playground-compiler: the quor tool's build and check commands in the playground page, one
// command per module instance: the arguments are the command's name and its arguments, as quor
// takes them. Fatal errors end the instance with status 1 after the message that quor gives.
#include "platform/fatal_error.h"
#include "tools/commands/standard_output.h"
#include "tools/commands/tool_command.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

int main(int ArgumentCount, char** Arguments) {
  using namespace quor;
  std::set_new_handler(FailOutOfMemory);
  const std::string Name = ArgumentCount > 1 ? Arguments[1] : "";
  for (const tools::TToolCommand& Command : tools::ToolCommands()) {
    if (Name != Command.Name) continue;
    SetFatalErrorPrefix("quor " + Name + ": ");
    const int Status = Command.Run(std::vector<std::string>(Arguments + 2, Arguments + ArgumentCount));
    tools::FlushStandardOutput();
    return Status;
  }
  std::fprintf(stderr, "quor: unknown command '%s'\n", Name.c_str());
  return 1;
}
