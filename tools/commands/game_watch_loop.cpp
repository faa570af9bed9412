// The development loop of quor run --watch: build, play, and start over on every save.
#include "tools/commands/game_watch_loop.h"

#include "core/project_writer.h"
#include "platform/fatal_error.h"
#include "tools/commands/game_process.h"
#include "tools/commands/project_building.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <optional>

namespace quor::tools {
namespace {

// How often the source is looked at, and how long a stopped game may take to end.
constexpr long PollNanoseconds = 100'000'000;
constexpr int StopPolls = 30;

// What tells one saved version of the source from the next: a rewrite in place changes the time
// or size, an editor that saves by renaming changes the file itself.
struct TSourceStamp {
  dev_t Device = 0;
  ino_t Inode = 0;
  off_t Size = -1;
  timespec Modified{};

  bool operator==(const TSourceStamp& Other) const {
    return Device == Other.Device && Inode == Other.Inode && Size == Other.Size &&
           Modified.tv_sec == Other.Modified.tv_sec && Modified.tv_nsec == Other.Modified.tv_nsec;
  }
};

TSourceStamp StampOf(const std::string& Path) {
  struct stat Status;
  if (stat(Path.c_str(), &Status) != 0) return {};
  return {Status.st_dev, Status.st_ino, Status.st_size, Status.st_mtim};
}

class TGameWatchLoop {
public:
  TGameWatchLoop(const std::string& Source, const std::vector<std::uint8_t>& Player,
                 const std::vector<std::string>& Flags)
      : Source(Source), Player(Player), Flags(Flags) {
    sigemptyset(&Awaited);
    for (const int Signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&Awaited, Signal);
    // Blocked, so that they queue up for the loop's wait instead of ending quor at once.
    sigprocmask(SIG_BLOCK, &Awaited, &GameSignals);
  }
  ~TGameWatchLoop() {
    StopGame();
    sigprocmask(SIG_SETMASK, &GameSignals, nullptr);
  }
  TGameWatchLoop(const TGameWatchLoop&) = delete;
  TGameWatchLoop& operator=(const TGameWatchLoop&) = delete;

  int Run() {
    TSourceStamp Built = StampOf(Source);
    BuildAndStart();
    while (!StopSignal) {
      WaitForSignal(PollNanoseconds);
      if (StopSignal) break;
      ReapGame();
      const TSourceStamp Now = StampOf(Source);
      if (Now == Built) continue;
      Built = Now;
      std::fprintf(stderr, "quor run: %s changed, rebuilding\n", Source.c_str());
      BuildAndStart();
    }
    std::fprintf(stderr, "quor run: stopped\n");
    return 128 + StopSignal;
  }

private:
  // The running game is stopped only once the new one has built: a broken save leaves it playing.
  void BuildAndStart() {
    try {
      const std::vector<std::uint8_t> Data = BuildProjectData(Source);
      StopGame();
      Game.Write(PackProject(Player, Data));
      Running = StartGame(Game.GetPath(), Flags, GameSignals);
      std::fprintf(stderr, "quor run: playing %s (save it to restart, Ctrl-C to stop)\n", Source.c_str());
    } catch (const TQuorFatalError& Error) {
      std::fprintf(stderr, "quor run: %s\nquor run: %swaiting for %s to be saved again\n", Error.what(),
                   Running ? "the last good game plays on, " : "", Source.c_str());
    }
  }

  // Waits at most Nanoseconds for one of the awaited signals; one that ends the loop is kept.
  void WaitForSignal(long Nanoseconds) {
    const timespec Timeout{0, Nanoseconds};
    const int Signal = sigtimedwait(&Awaited, nullptr, &Timeout);
    if (Signal == SIGINT || Signal == SIGTERM || Signal == SIGHUP) StopSignal = Signal;
  }

  void ReapGame() {
    if (!Running) return;
    int Status = 0;
    if (waitpid(*Running, &Status, WNOHANG) != *Running) return;
    Running.reset();
    std::fprintf(stderr, "quor run: the game ended with status %d; waiting for %s to be saved again\n",
                 ExitStatusOf(Status), Source.c_str());
  }

  void StopGame() {
    if (!Running) return;
    kill(*Running, SIGTERM);
    for (int Poll = 0; Poll < StopPolls && waitpid(*Running, nullptr, WNOHANG) == 0; ++Poll) WaitForSignal(PollNanoseconds);
    if (waitpid(*Running, nullptr, WNOHANG) == 0) {
      kill(*Running, SIGKILL);
      waitpid(*Running, nullptr, 0);
    }
    Running.reset();
  }

  const std::string& Source;
  const std::vector<std::uint8_t>& Player;
  const std::vector<std::string>& Flags;
  const TTemporaryGame Game;
  std::optional<pid_t> Running;
  int StopSignal = 0;
  sigset_t Awaited;
  sigset_t GameSignals;
};

} // namespace

int RunGameWatchLoop(const std::string& Source, const std::vector<std::uint8_t>& Player,
                     const std::vector<std::string>& Flags) {
  TGameWatchLoop Loop(Source, Player, Flags);
  return Loop.Run();
}

} // namespace quor::tools
