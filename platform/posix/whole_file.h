// Reading a whole file through POSIX, for backends whose files are POSIX files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// The whole regular file at Path; a file that cannot be opened or read, a directory, a named
// pipe or a device is fatal (at once: opening never waits).
std::vector<std::uint8_t> ReadWholePosixFile(const std::string& Path);

} // namespace quor
