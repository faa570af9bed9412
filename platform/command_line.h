// The command-line flags the player understands ("-f" full screen, "-s" no sound).
#pragma once

namespace quor {

// Remembers the program's arguments (argv[0], the program's own path, is left out).
void SetCommandLineArguments(int ArgumentCount, const char* const* Arguments);

// True when some argument holds a '-' immediately followed by Letter's first character
// (case-sensitive). The program's path is not scanned: a game kept in a folder named
// "my-fun" must not open full screen.
bool HasCommandLineFlag(const char* Letter);

} // namespace quor
