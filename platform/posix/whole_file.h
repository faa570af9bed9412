// Reading a whole file through the C++ library, for backends whose files are the C library's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// The whole file at Path; a file that cannot be opened or read (or a directory) is fatal.
std::vector<std::uint8_t> ReadWholeFileThroughStreams(const std::string& Path);

} // namespace quor
