// Output files written through a temporary file and a rename, or straight into devices and pipes.
#include "platform/output_file.h"

#include "platform/fatal_error.h"
#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace quor {
namespace {

[[noreturn]] void FailToWrite(const std::string& Path, int Error) {
  ShowFatalError("cannot write " + Path + ": " + std::strerror(Error));
}

// The file a chain of symbolic links ends in, which need not exist yet.
std::string FollowLinks(const std::string& Path) {
  std::string Current = Path;
  for (int Hop = 0; Hop < 40; ++Hop) {  // the kernel's own limit on links followed
    struct stat Status {};
    if (lstat(Current.c_str(), &Status) != 0 || !S_ISLNK(Status.st_mode)) return Current;
    char Target[PATH_MAX];
    const ssize_t Length = readlink(Current.c_str(), Target, sizeof Target);
    if (Length < 0 || static_cast<std::size_t>(Length) >= sizeof Target) FailToWrite(Path, Length < 0 ? errno : ENAMETOOLONG);
    const std::string Link(Target, static_cast<std::size_t>(Length));
    const std::size_t Slash = Current.rfind('/');
    Current = Link.front() == '/' || Slash == std::string::npos ? Link : Current.substr(0, Slash + 1) + Link;
  }
  FailToWrite(Path, ELOOP);
}

// Writes all of Bytes to File; false with errno set when the file takes less.
bool WriteAll(int File, const std::vector<std::uint8_t>& Bytes) {
  std::size_t Written = 0;
  while (Written < Bytes.size()) {
    const ssize_t Count = write(File, Bytes.data() + Written, Bytes.size() - Written);
    if (Count < 0 && errno == EINTR) continue;
    if (Count <= 0) {
      if (Count == 0) errno = ENOSPC;
      return false;
    }
    Written += static_cast<std::size_t>(Count);
  }
  return true;
}

void WriteDirectly(const std::string& Path, const std::string& Target, const std::vector<std::uint8_t>& Bytes) {
  const int File = open(Target.c_str(), O_WRONLY | O_CLOEXEC);
  if (File < 0) FailToWrite(Path, errno);
  const bool Complete = WriteAll(File, Bytes);
  const int Error = errno;
  if (close(File) != 0 && Complete) FailToWrite(Path, errno);
  if (!Complete) FailToWrite(Path, Error);
}

void ReplaceRegularFile(const std::string& Path, const std::string& Target, const std::vector<std::uint8_t>& Bytes,
                        bool Executable) {
  std::string Temporary = Target + ".XXXXXX";
  const int File = mkostemp(Temporary.data(), O_CLOEXEC);
  if (File < 0) FailToWrite(Path, errno);
  bool Complete = WriteAll(File, Bytes) && fchmod(File, Executable ? 0755 : 0644) == 0;
  int Error = errno;
  if (close(File) != 0 && Complete) Complete = false, Error = errno;
  if (Complete && std::rename(Temporary.c_str(), Target.c_str()) != 0) Complete = false, Error = errno;
  if (Complete) return;
  std::remove(Temporary.c_str());
  FailToWrite(Path, Error);
}

// What makes an existing regular file no output to replace: one its user may not write, one with no
// write permission for anyone (refused for root too, who may write anything), or the running
// program's own file.
void RefuseProtectedFile(const std::string& Path, const std::string& Target, const struct stat& Status) {
  if (access(Target.c_str(), W_OK) != 0) FailToWrite(Path, errno);
  if ((Status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) FailToWrite(Path, EACCES);
  const std::string Program = Platform().ExecutablePath();
  struct stat ProgramStatus {};
  if (stat(Program.c_str(), &ProgramStatus) == 0 && ProgramStatus.st_dev == Status.st_dev &&
      ProgramStatus.st_ino == Status.st_ino)
    ShowFatalError("cannot write " + Path + ": it is the running program " + Program + " itself (nothing written)");
}

} // namespace

void WriteOutputFile(const std::string& Path, const std::vector<std::uint8_t>& Bytes, bool Executable) {
  const std::string Target = FollowLinks(Path);
  struct stat Status {};
  const bool Exists = stat(Target.c_str(), &Status) == 0;
  if (Exists && !S_ISREG(Status.st_mode)) return WriteDirectly(Path, Target, Bytes);
  if (Exists) RefuseProtectedFile(Path, Target, Status);
  ReplaceRegularFile(Path, Target, Bytes, Executable);
}

void RefuseUnwritableOutput(const std::string& Path) {
  const std::string Target = FollowLinks(Path);
  struct stat Status {};
  const bool Exists = stat(Target.c_str(), &Status) == 0;
  if (Exists && !S_ISREG(Status.st_mode)) {
    if (S_ISDIR(Status.st_mode)) FailToWrite(Path, EISDIR);
    // Opening a pipe could wait for its reader: its permission is what can be known now.
    if (access(Target.c_str(), W_OK) != 0) FailToWrite(Path, errno);
    return;
  }
  if (Exists) RefuseProtectedFile(Path, Target, Status);
  // A regular file is replaced through a temporary one beside it: one is made and removed now.
  std::string Temporary = Target + ".XXXXXX";
  const int File = mkostemp(Temporary.data(), O_CLOEXEC);
  if (File < 0) FailToWrite(Path, errno);
  close(File);
  std::remove(Temporary.c_str());
}

void RefuseOutputOverInput(const std::string& Output, const std::string& Input) {
  struct stat OutputStatus {}, InputStatus {};
  if (stat(Output.c_str(), &OutputStatus) != 0 || stat(Input.c_str(), &InputStatus) != 0) return;
  if (OutputStatus.st_dev == InputStatus.st_dev && OutputStatus.st_ino == InputStatus.st_ino && S_ISREG(InputStatus.st_mode))
    ShowFatalError("cannot write " + Output + ": it is the input " + Input + " itself (nothing written)");
}

} // namespace quor
