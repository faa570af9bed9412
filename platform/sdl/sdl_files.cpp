// Whole-file reading and the running program's own path (Linux: /proc/self/exe).
#include "platform/sdl/sdl_platform.h"

#include "platform/fatal_error.h"
#include "platform/posix/whole_file.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace quor {

std::vector<std::uint8_t> TSdlPlatform::ReadWholeFile(const std::string& Path) const { return ReadWholeFileOrFail(Path); }

std::string TSdlPlatform::ExecutablePath() const {
  std::string Path(PATH_MAX, '\0');
  // readlink writes no terminating zero and returns the number of bytes it stored, so the string
  // starts at full size and is cut to Length below: a 12-byte path leaves 12 characters, without
  // the zero padding.
  const ssize_t Length = readlink("/proc/self/exe", Path.data(), Path.size());
  if (Length < 0) ShowFatalError(std::string("Unable to find the running program's file: ") + std::strerror(errno));
  Path.resize(static_cast<std::size_t>(Length));
  return Path;
}

} // namespace quor
