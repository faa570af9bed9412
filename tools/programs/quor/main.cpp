// quor: builds, runs, inspects and renders Quor projects.
#include "platform/fatal_error.h"
#include "platform/termination_signals.h"
#include "tools/commands/standard_output.h"
#include "tools/commands/tool_command.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

namespace {

// Finds the command named by the first argument in the table of tool commands, runs it and turns
// its outcome into the exit status. The usage text is built from the same table, so a new entry
// there is both listed and runnable. Fatal errors arrive as exceptions and are printed here with
// status 1.
void PrintUsage(std::FILE* Out) {
  std::fprintf(Out, "usage: quor COMMAND [ARGUMENTS]\n\ncommands:\n");
  for (const auto& Command : quor::tools::ToolCommands()) std::fprintf(Out, "  %-10s %s\n", Command.Name, Command.Summary);
  std::fprintf(Out, "\n'quor COMMAND --help' describes one command.\n");
}

} // namespace

int main(int argc, char** argv) {
  quor::EndOnTerminationSignals();
  quor::ThrowOnFatalError(true);
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    // Help that was asked for is normal output with status 0; a missing command prints it to
    // stderr with status 1.
    PrintUsage(argc < 2 ? stderr : stdout);
    try {
      quor::tools::CheckWritten(stdout);
      quor::tools::FlushStandardOutput();
    } catch (const quor::TQuorFatalError& Error) {
      std::fprintf(stderr, "quor: %s\n", Error.what());
      return 1;
    }
    return argc < 2 ? 1 : 0;
  }
  for (const auto& Command : quor::tools::ToolCommands()) {
    if (std::strcmp(argv[1], Command.Name) != 0) continue;
    quor::SetFatalErrorPrefix(std::string("quor ") + Command.Name + ": ");
    // Out of memory ends the command at once: unwinding would run destructors that need memory too.
    std::set_new_handler(quor::FailOutOfMemory);
    try {
      // The command gets only what follows its name: "quor build A.xml" passes just "A.xml".
      const int Status = Command.Run(std::vector<std::string>(argv + 2, argv + argc));
      // Flushed inside the try, so a fatal error here is also reported under the command's name.
      quor::tools::FlushStandardOutput();
      return Status;
    } catch (const quor::TQuorFatalError& Error) {
      std::fprintf(stderr, "quor %s: %s\n", Command.Name, Error.what());
      return 1;
    } catch (const std::bad_alloc&) {
      std::fprintf(stderr, "quor %s: out of memory\n", Command.Name);
      return 1;
    }
  }
  std::fprintf(stderr, "quor: unknown command '%s'\n", argv[1]);
  PrintUsage(stderr);
  return 1;
}
