// Loading a project: from the running program's own file, a packed file, or a raw data block.
#pragma once

#include "core/quor_component.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quor {

// The project appended to the running program's file; none when nothing is appended.
// Damaged data is fatal.
std::unique_ptr<TQuorComponent> LoadProject();

// Whether bytes follow the program image in File (a player with a project appended).
bool HasAppendedProject(const std::vector<std::uint8_t>& File);

// File ends in a data block followed by its 4-byte little-endian size (a signed Windows game: its
// certificate table follows them).
std::unique_ptr<TQuorComponent> ReadPackedProject(const std::vector<std::uint8_t>& File);

// A raw data block: main stream, value streams and footer, without the size after it.
std::unique_ptr<TQuorComponent> ReadProjectData(const std::uint8_t* Data, std::size_t Size);

} // namespace quor
