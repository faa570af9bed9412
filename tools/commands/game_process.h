// A packed game run as a child process of the quor tool, and the temporary file it runs from.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

namespace quor::tools {

// A temporary game file beside nothing of the user's, removed when the object goes.
class TTemporaryGame {
public:
  TTemporaryGame();
  ~TTemporaryGame();
  TTemporaryGame(const TTemporaryGame&) = delete;
  TTemporaryGame& operator=(const TTemporaryGame&) = delete;

  // Replaces the game with Game (an executable file); no game may be running from it then.
  void Write(const std::vector<std::uint8_t>& Game) const;
  const std::string& GetPath() const { return Path; }

private:
  std::string Directory;
  std::string Path;
};

// Starts the game at Path with Flags and the signal mask ChildSignals; a game that cannot be
// started is fatal ("cannot start the game: ...").
pid_t StartGame(const std::string& Path, const std::vector<std::string>& Flags, const sigset_t& ChildSignals);

// The exit status of an ended child as a shell gives it: its code, or 128 + the signal.
int ExitStatusOf(int WaitStatus);

} // namespace quor::tools
