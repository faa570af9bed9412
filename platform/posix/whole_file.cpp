// Whole-file reading with a size check first, so that the buffer is allocated once.
#include "platform/posix/whole_file.h"

#include "platform/fatal_error.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace quor {

std::vector<std::uint8_t> ReadWholeFileThroughStreams(const std::string& Path) {
  // A directory opens as a stream whose size reads as huge.
  std::error_code Error;
  if (std::filesystem::is_directory(Path, Error)) ShowFatalError("Unable to read " + Path + ": " + std::strerror(EISDIR));
  std::ifstream File(Path, std::ios::binary | std::ios::ate);
  if (!File) ShowFatalError("Unable to open " + Path + ": " + std::strerror(errno));
  const std::streamoff Size = File.tellg();
  if (Size < 0) ShowFatalError("Unable to read " + Path);
  std::vector<std::uint8_t> Buffer(static_cast<std::size_t>(Size));
  File.seekg(0);
  if (!File.read(reinterpret_cast<char*>(Buffer.data()), Size)) ShowFatalError("Unable to read " + Path);
  return Buffer;
}

} // namespace quor
