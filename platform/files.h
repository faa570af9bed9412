// Whole-file reading and the running program's own path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// The whole file in memory; a file that cannot be opened or read is fatal.
std::vector<std::uint8_t> ReadWholeFile(const std::string& Path);

// Full path of the running program's file, however long.
std::string GetExecutablePath();

} // namespace quor
