// Translation of SDL key events into the virtual-key codes that project data names keys by.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>
#include <optional>

namespace quor {

// The virtual-key code of the key, or none for keys the key table does not record.
// Letters and digits go by the symbol on the key in the current layout; on layouts whose
// letter keys carry no Latin letter, by the key's position.
std::optional<std::uint8_t> VirtualKeyFromSdl(const SDL_Keysym& Key);

} // namespace quor
