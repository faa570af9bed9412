// Checked standard output.
#include "tools/commands/standard_output.h"

#include "platform/fatal_error.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace quor::tools {

// Turns the stream's sticky error flag into a fatal error, which both writing and flushing
// standard output go through.
void CheckWritten(std::FILE* Out) {
  if (!std::ferror(Out)) return;
  const int Error = errno;
  ShowFatalError(std::string("cannot write ") + (Out == stdout ? "standard output" : "the output") +
                 (Error != 0 ? std::string(": ") + std::strerror(Error) : std::string()));
}

void WriteStandardOutput(std::string_view Text) {
  std::fwrite(Text.data(), 1, Text.size(), stdout);
  CheckWritten(stdout);
}

void FlushStandardOutput() {
  // Cleared so that a failure left over from an earlier write is not reported with an unrelated
  // reason.
  errno = 0;
  std::fflush(stdout);
  CheckWritten(stdout);
}

} // namespace quor::tools
