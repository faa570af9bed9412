// Reading a whole file through the C library's calls, for backends whose files are POSIX files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// The whole file at Path; a file that cannot be opened or read (or a directory, a pipe or a
// device) is fatal, at once: opening never waits for a pipe's writer.
std::vector<std::uint8_t> ReadWholeFileOrFail(const std::string& Path);

} // namespace quor
