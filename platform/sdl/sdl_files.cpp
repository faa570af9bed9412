// Whole-file reading and the running program's own path (Linux: /proc/self/exe).
#include "platform/sdl/sdl_platform.h"

#include "platform/fatal_error.h"
#include "platform/posix/whole_file.h"

#include <filesystem>

namespace quor {

std::vector<std::uint8_t> TSdlPlatform::ReadWholeFile(const std::string& Path) const {
  return ReadWholeFileThroughStreams(Path);
}

std::string TSdlPlatform::ExecutablePath() const {
  std::error_code Error;
  const std::filesystem::path Path = std::filesystem::read_symlink("/proc/self/exe", Error);
  if (Error) ShowFatalError("Unable to find the running program's file: " + Error.message());
  return Path.string();
}

} // namespace quor
