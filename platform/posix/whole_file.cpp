// Whole-file reading with a size check first, so that the buffer is allocated once. Through the C
// library's calls rather than the C++ streams, whose locale machinery would triple the size of a
// player that links the C++ library in.
#include "platform/posix/whole_file.h"

#include "platform/fatal_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quor {
namespace {

class TFileDescriptor {
public:
  explicit TFileDescriptor(int Descriptor) : Descriptor(Descriptor) {}
  ~TFileDescriptor() { close(Descriptor); }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return Descriptor; }

private:
  const int Descriptor;
};

} // namespace

std::vector<std::uint8_t> ReadWholeFileOrFail(const std::string& Path) {
  // Without waiting: opening a named pipe would block until something writes to it.
  const int Descriptor = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Descriptor < 0) ShowFatalError("Unable to open " + Path + ": " + std::strerror(errno));
  const TFileDescriptor File(Descriptor);
  struct stat Status {};
  if (fstat(File.Get(), &Status) != 0) ShowFatalError("Unable to read " + Path);
  if (S_ISDIR(Status.st_mode)) ShowFatalError("Unable to read " + Path + ": " + std::strerror(EISDIR));
  // A pipe or a device has no size to allocate for, and may never end.
  if (!S_ISREG(Status.st_mode)) ShowFatalError("Unable to read " + Path + ": not a regular file");
  std::vector<std::uint8_t> Buffer(static_cast<std::size_t>(Status.st_size));
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    const ssize_t Read = read(File.Get(), Buffer.data() + Done, Buffer.size() - Done);
    if (Read < 0 && errno == EINTR) continue;
    if (Read <= 0) ShowFatalError("Unable to read " + Path);
    Done += static_cast<std::size_t>(Read);
  }
  return Buffer;
}

} // namespace quor
