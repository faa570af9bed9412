// Extent of a Windows executable (PE) image, so that data appended after it can be found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quor {

// Whether File starts like a Windows executable (the "MZ" stub pointing at a "PE" signature).
bool IsPeImage(const std::vector<std::uint8_t>& File);

// The furthest byte File's headers, sections and symbol table with its strings reach; none when
// File is not a well-formed PE image. A certificate table lies outside: signing a program appends
// it after everything else, data appended to the image included.
std::optional<std::size_t> PeImageSize(const std::vector<std::uint8_t>& File);

// Where File's certificate table (its code signature) begins; none when File is not a well-formed
// PE image or is not signed.
std::optional<std::size_t> PeCertificateTable(const std::vector<std::uint8_t>& File);

} // namespace quor
