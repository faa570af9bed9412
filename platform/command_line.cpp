// Flag scan over the program's arguments.
#include "platform/command_line.h"

#include <string>
#include <vector>

namespace quor {
namespace {
std::vector<std::string> Arguments;
} // namespace

void SetCommandLineArguments(int ArgumentCount, const char* const* ArgumentValues) {
  // With a count of 0 both ends are the same pointer, so the list becomes empty.
  Arguments.assign(ArgumentValues + (ArgumentCount > 0 ? 1 : 0), ArgumentValues + ArgumentCount);
}

bool HasCommandLineFlag(const char* Letter) {
  const std::string Flag = {'-', Letter[0]};
  for (const std::string& Argument : Arguments)
    if (Argument.find(Flag) != std::string::npos) return true;
  return false;
}

} // namespace quor
