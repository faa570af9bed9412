// Whole-file reading with a size check first, so that the buffer is allocated once.
#include "platform/posix/whole_file.h"

#include "platform/fatal_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quor {
namespace {

class TOpenFile {
public:
  // Without blocking: opening a named pipe would wait for a writer that may never come.
  explicit TOpenFile(const std::string& Path) : Descriptor(open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~TOpenFile() {
    if (Descriptor >= 0) close(Descriptor);
  }
  TOpenFile(const TOpenFile&) = delete;
  TOpenFile& operator=(const TOpenFile&) = delete;
  int Get() const { return Descriptor; }

private:
  const int Descriptor;
};

} // namespace

std::vector<std::uint8_t> ReadWholePosixFile(const std::string& Path) {
  const TOpenFile File(Path);
  if (File.Get() < 0) ShowFatalError("Unable to open " + Path + ": " + std::strerror(errno));
  struct stat Status;
  if (fstat(File.Get(), &Status) != 0) ShowFatalError("Unable to read " + Path + ": " + std::strerror(errno));
  if (S_ISDIR(Status.st_mode)) ShowFatalError("Unable to read " + Path + ": " + std::strerror(EISDIR));
  // A pipe, a device or a socket has no size to read up to, and may never end.
  if (!S_ISREG(Status.st_mode)) ShowFatalError("Unable to read " + Path + ": not a regular file");
  std::vector<std::uint8_t> Buffer(static_cast<std::size_t>(Status.st_size));
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    const ssize_t Count = read(File.Get(), Buffer.data() + Done, Buffer.size() - Done);
    if (Count < 0 && errno == EINTR) continue;
    if (Count < 0) ShowFatalError("Unable to read " + Path + ": " + std::strerror(errno));
    // The file shrank while it was read.
    if (Count == 0) ShowFatalError("Unable to read " + Path + ": it ended early");
    Done += static_cast<std::size_t>(Count);
  }
  return Buffer;
}

} // namespace quor
