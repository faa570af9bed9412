// Child processes with posix_spawn, and temporary directories.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <thread>

// A child is started with its own argument list, a merged environment and optional output files,
// then polled until it ends. Id and Status carry its state: Id is -1 when nothing was started, and
// Status is filled once the child has been reaped, after which its process id may belong to
// another process and must not be signalled. RunProgram ties this together with a temporary
// directory: it starts the child, waits, lets the child object go and only then reads the files.
extern char** environ;

namespace quor::test {
namespace {

// The pointers lead into Strings, which must outlive them and stay unchanged. The closing null is
// how the spawn call finds the end of each array.
std::vector<char*> NullTerminated(std::vector<std::string>& Strings) {
  std::vector<char*> Pointers;
  for (std::string& Text : Strings) Pointers.push_back(Text.data());
  Pointers.push_back(nullptr);
  return Pointers;
}

int DecodeStatus(int WaitStatus) {
  if (WIFEXITED(WaitStatus)) return WEXITSTATUS(WaitStatus);
  // For example, a child ended by SIGKILL, signal 9, gives 137, as shells report it.
  if (WIFSIGNALED(WaitStatus)) return 128 + WTERMSIG(WaitStatus);
  return -1;
}

} // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& CommandLine, const std::vector<std::string>& Environment,
                             const std::string& OutputPath, const std::string& ErrorsPath) {
  std::vector<std::string> Arguments = CommandLine;
  std::vector<std::string> Variables(Environment);
  // Inherited entries whose names Environment sets are left out: with two entries of one name, a
  // shell keeps the last and getenv finds the first.
  const auto Overridden = [&](const char* Entry) {
    const std::string_view Name(Entry, std::strcspn(Entry, "="));
    // The = must follow the name directly: a given PATHS=x starts with PATH but does not override
    // an inherited PATH.
    for (const std::string& Given : Environment)
      if (Given.size() > Name.size() && Given.compare(0, Name.size(), Name) == 0 && Given[Name.size()] == '=') return true;
    return false;
  };
  for (char** Entry = environ; *Entry; ++Entry)
    if (!Overridden(*Entry)) Variables.emplace_back(*Entry);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  if (!OutputPath.empty())
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, OutputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!ErrorsPath.empty())
    posix_spawn_file_actions_addopen(&Actions, STDERR_FILENO, ErrorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::vector<char*> Argv = NullTerminated(Arguments);
  const std::vector<char*> Envp = NullTerminated(Variables);
  // The error number is the return value; errno is not the place to look. CommandLine must not be
  // empty, since its first entry names the program.
  const int Error = posix_spawnp(&Id, Argv[0], &Actions, nullptr, Argv.data(), Envp.data());
  posix_spawn_file_actions_destroy(&Actions);
  if (Error != 0) {
    ADD_FAILURE() << "cannot start " << CommandLine[0] << ": " << std::strerror(Error);
    // With -1 the other methods leave this object alone; passed to kill, -1 would signal every
    // process the test may reach.
    Id = -1;
  }
}

TChildProcess::~TChildProcess() {
  if (Id <= 0 || Status) return;
  // Asked first, so that a server can remove its sockets and lock files.
  kill(Id, SIGTERM);
  if (WaitForExit(5)) return;
  kill(Id, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this wait has no time limit; it reaps the child, which
  // would otherwise remain as a zombie.
  int WaitStatus = 0;
  waitpid(Id, &WaitStatus, 0);
}

void TChildProcess::Signal(int Number) const {
  if (Id > 0 && !Status) kill(Id, Number);
}

std::optional<int> TChildProcess::WaitForExit(double TimeoutSeconds) {
  // A child can be reaped only once, so later calls return the status kept from the first success.
  if (Status || Id <= 0) return Status;
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(TimeoutSeconds);
  // The check comes before the deadline test, so a timeout of 0 still asks once.
  do {
    int WaitStatus = 0;
    if (waitpid(Id, &WaitStatus, WNOHANG) == Id) return Status = DecodeStatus(WaitStatus);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  } while (std::chrono::steady_clock::now() < Deadline);
  return std::nullopt;
}

TProgramResult RunProgram(const std::vector<std::string>& CommandLine, const std::vector<std::string>& Environment,
                          double TimeoutSeconds) {
  const TTemporaryDirectory Directory;
  TProgramResult Result;
  {
    // Leaving this block ends a child that ran out of time, so nothing it does can change the
    // files while they are read. Directory is declared outside and so outlives both steps.
    TChildProcess Child(CommandLine, Environment, Directory.File("out"), Directory.File("err"));
    Result.ExitStatus = Child.WaitForExit(TimeoutSeconds).value_or(-1);
  }
  Result.Output = ReadTextFile(Directory.File("out"));
  Result.Errors = ReadTextFile(Directory.File("err"));
  return Result;
}

bool ProgramAvailable(const std::string& Name) {
  std::istringstream Path(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string Folder; std::getline(Path, Folder, ':');)
    if (!Folder.empty() && access((Folder + "/" + Name).c_str(), X_OK) == 0) return true;
  return false;
}

std::string ReadTextFile(const std::string& Path) {
  // Read through the C library: a read that fails (a process's /proc file whose process has just
  // ended) ends the text there, where the C++ streams would throw from inside the iterator.
  std::string Text;
  const int File = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
  if (File < 0) return Text;
  char Buffer[4096];
  // Both the end of the file, 0, and a failed read, -1, end the loop, keeping what was read so
  // far.
  for (ssize_t Read; (Read = read(File, Buffer, sizeof Buffer)) > 0;) Text.append(Buffer, static_cast<std::size_t>(Read));
  close(File);
  return Text;
}

TTemporaryDirectory::TTemporaryDirectory() {
  std::string Template = (std::filesystem::temp_directory_path() / "quor-test-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so Template then holds the real name.
  if (!mkdtemp(Template.data())) ADD_FAILURE() << "cannot make a temporary directory";
  Path = Template;
}

TTemporaryDirectory::~TTemporaryDirectory() {
  std::error_code Ignored;
  // With an error code given, a failed removal is not thrown out of the destructor.
  std::filesystem::remove_all(Path, Ignored);
}

} // namespace quor::test
