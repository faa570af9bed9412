// Writing a component tree as project data, and packing project data into a player.
#pragma once

#include "core/quor_component.h"

#include <cstdint>
#include <vector>

namespace quor {

// The data block (main stream, value streams, footer) that reads back as an equal tree.
// Properties equal to their class default are left out. What the format cannot hold is fatal:
// more than 255 components in a list, over 65,535 bytes of values of one type, a text over
// 255 bytes, a reference to a component outside the tree.
std::vector<std::uint8_t> WriteProjectData(TQuorComponent& Root);

// Player followed by Data and Data's size: a game. A project already in Player is replaced. A
// Windows player gets zeros before Data, so that the game ends at the 8-byte boundary where code
// signing would put its certificate table.
std::vector<std::uint8_t> PackProject(const std::vector<std::uint8_t>& Player, const std::vector<std::uint8_t>& Data);

} // namespace quor
