// quor run --watch: the development loop that rebuilds and restarts a game whenever its source is saved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tools {

// Builds the text project at Source into a copy of Player and runs it with Flags; whenever the
// file changes, rebuilds it and, once the new game has built, stops the old one and starts the new.
// A build error is printed and the last good game plays on until the next save; a game that ends
// leaves the loop waiting too. Only SIGINT,
// SIGTERM or SIGHUP end the loop: the game is stopped, its file removed, and the result is the
// shell's status for that signal (128 + signal).
int RunGameWatchLoop(const std::string& Source, const std::vector<std::uint8_t>& Player,
                     const std::vector<std::string>& Flags);

} // namespace quor::tools
