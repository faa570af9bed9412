// Starting a packed game as a child process, and the temporary file it runs from.
#include "tools/commands/game_process.h"

#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quor::tools {

// The game lives in a directory of its own that nobody else can write to, so that no link planted
// under a guessable name can redirect the writes (which follow links) onto another file.
TTemporaryGame::TTemporaryGame() {
  const char* Temporary = std::getenv("TMPDIR");
  Directory = std::string(Temporary && *Temporary ? Temporary : "/tmp") + "/quor-run-XXXXXX";
  if (!mkdtemp(Directory.data())) ShowFatalError("cannot make a temporary directory: " + std::string(std::strerror(errno)));
  Path = Directory + "/game";
  RemoveOnTermination(Path.c_str(), Directory.c_str());
}

TTemporaryGame::~TTemporaryGame() {
  std::remove(Path.c_str());
  rmdir(Directory.c_str());
  RemoveOnTermination(nullptr, nullptr);
}

void TTemporaryGame::Write(const std::vector<std::uint8_t>& Game) const { WriteOutputFile(Path, Game, true); }

pid_t StartGame(const std::string& Path, const std::vector<std::string>& Flags, const sigset_t& ChildSignals) {
  std::vector<char*> Argv;
  Argv.push_back(const_cast<char*>(Path.c_str()));
  for (const std::string& Flag : Flags) Argv.push_back(const_cast<char*>(Flag.c_str()));
  Argv.push_back(nullptr);
  std::fflush(nullptr);
  // The child reports a failed exec through a pipe that a successful exec closes.
  int ExecReport[2];
  if (pipe2(ExecReport, O_CLOEXEC) != 0) ShowFatalError(std::string("cannot start the game: ") + std::strerror(errno));
  const pid_t Child = fork();
  if (Child < 0) ShowFatalError(std::string("cannot start the game: ") + std::strerror(errno));
  if (Child == 0) {
    sigprocmask(SIG_SETMASK, &ChildSignals, nullptr);
    execv(Path.c_str(), Argv.data());
    const int Error = errno;
    (void)!write(ExecReport[1], &Error, sizeof Error);
    _exit(127);
  }
  close(ExecReport[1]);
  int ExecError = 0;
  ssize_t Reported = 0;
  while ((Reported = read(ExecReport[0], &ExecError, sizeof ExecError)) < 0 && errno == EINTR) {
  }
  close(ExecReport[0]);
  if (Reported == sizeof ExecError) {
    waitpid(Child, nullptr, 0);
    ShowFatalError(std::string("cannot start the game: ") + std::strerror(ExecError));
  }
  return Child;
}

int ExitStatusOf(int WaitStatus) {
  if (WIFEXITED(WaitStatus)) return WEXITSTATUS(WaitStatus);
  return 128 + (WIFSIGNALED(WaitStatus) ? WTERMSIG(WaitStatus) : 0);
}

} // namespace quor::tools
