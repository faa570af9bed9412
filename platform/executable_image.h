// Where a program file's own image ends, so that data appended after it can be found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quor {

// Bytes at the start of File that its executable headers describe (headers, segments, sections);
// the whole file when it is not an executable image of the kind this platform runs (ELF on Linux,
// PE on Windows). What a player reads its own file with.
std::size_t ExecutableImageSize(const std::vector<std::uint8_t>& File);

// The same for an image of either kind, a Linux or a Windows player: what the tools read games
// and players with.
std::size_t AnyExecutableImageSize(const std::vector<std::uint8_t>& File);

} // namespace quor
