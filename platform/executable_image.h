// Where a program file's own image ends, so that data appended after it can be found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quor {

// Bytes at the start of File that its executable headers describe (headers, segments, sections);
// the whole file when it is not an executable image this platform knows.
std::size_t ExecutableImageSize(const std::vector<std::uint8_t>& File);

} // namespace quor
