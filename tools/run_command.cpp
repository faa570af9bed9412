// quor run: builds a text project to a temporary game and plays it, the development loop.
#include "core/project_writer.h"
#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "tools/command_arguments.h"
#include "tools/project_building.h"
#include "tools/tool_command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quor::tools {
namespace {

constexpr const char* Usage =
    "usage: quor run IN.xml [--player PATH] [-- FLAGS]\n\n"
    "Builds the text project into a temporary game, runs it with FLAGS (such as -f for full\n"
    "screen, -s for no sound), removes it afterwards and exits with the game's status.\n\n"
    "  --player PATH   the player to copy (default: quor-player beside quor)\n";

// A temporary game that is removed when the run ends. It lives in a directory of its own that
// nobody else can write to, so that no link planted under a guessable name redirects it.
class TTemporaryGame {
public:
  explicit TTemporaryGame(const std::vector<std::uint8_t>& Game) {
    const char* Temporary = std::getenv("TMPDIR");
    Directory = std::string(Temporary && *Temporary ? Temporary : "/tmp") + "/quor-run-XXXXXX";
    if (!mkdtemp(Directory.data())) ShowFatalError("cannot make a temporary directory: " + std::string(std::strerror(errno)));
    Path = Directory + "/game";
    WriteOutputFile(Path, Game, true);
  }
  ~TTemporaryGame() {
    std::remove(Path.c_str());
    rmdir(Directory.c_str());
  }
  TTemporaryGame(const TTemporaryGame&) = delete;
  TTemporaryGame& operator=(const TTemporaryGame&) = delete;

  const std::string& GetPath() const { return Path; }

private:
  std::string Directory;
  std::string Path;
};

int RunGame(const std::string& Path, const std::vector<std::string>& Flags) {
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
  // Ctrl-C is the game's to handle: quor waits on, and removes the temporary game afterwards.
  const auto Interrupt = std::signal(SIGINT, SIG_IGN);
  const auto Quit = std::signal(SIGQUIT, SIG_IGN);
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0)
    if (errno != EINTR) ShowFatalError(std::string("lost the game: ") + std::strerror(errno));
  std::signal(SIGINT, Interrupt);
  std::signal(SIGQUIT, Quit);
  if (WIFEXITED(Status)) return WEXITSTATUS(Status);
  return 128 + (WIFSIGNALED(Status) ? WTERMSIG(Status) : 0);
}

int RunRun(const std::vector<std::string>& Arguments) {
  const TCommandArguments Parsed = ParseCommandArguments(Arguments, {{"--player", true}}, 1, 1, "run");
  if (Parsed.Help) return PrintCommandHelp(Usage);
  const std::vector<std::uint8_t> Data = BuildProjectData(Parsed.Positional[0]);
  const TTemporaryGame Game(PackProject(ReadPlayer(Parsed.Get("--player").value_or("")), Data));
  return RunGame(Game.GetPath(), Parsed.Passed);
}

} // namespace

QUOR_TOOL_COMMAND(run, "builds a text project to a temporary game and runs it", RunRun);

} // namespace quor::tools
