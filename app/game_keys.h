// The keys a project reads: what a player without a keyboard offers to press.
#pragma once

#include "core/quor_component.h"

#include <cstdint>
#include <vector>

namespace quor {

// The virtual-key codes that the project's key commands (TKeyPress) under Root name, each once,
// in the order they first appear (a lower-case letter names its key, the upper-case one); the
// mouse button's slot is not among them.
std::vector<std::uint8_t> KeysTheProjectReads(TQuorComponent& Root);

} // namespace quor
