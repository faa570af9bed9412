// Extent of a Windows executable (PE) image, so that data appended after it can be found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quor {

// Whether File starts like a Windows executable (the "MZ" stub pointing at a "PE" signature).
bool IsPeImage(const std::vector<std::uint8_t>& File);

// The furthest byte File's headers, sections, symbol table with its strings and certificate
// table reach; none when File is not a well-formed PE image.
std::optional<std::size_t> PeImageSize(const std::vector<std::uint8_t>& File);

} // namespace quor
