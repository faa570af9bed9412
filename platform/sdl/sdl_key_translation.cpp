// SDL keycodes to virtual-key codes: letters, digits, the keypad, function and editing keys.
#include "platform/sdl/sdl_key_translation.h"

#include "platform/keyboard.h"

#include <array>
#include <utility>

namespace quor {
namespace {

// Keys whose code is not a plain offset from a range start.
constexpr std::array<std::pair<SDL_Keycode, std::uint8_t>, 30> SingleKeys{{
    {SDLK_BACKSPACE, KeyBackspace},
    {SDLK_TAB, KeyTab},
    {SDLK_RETURN, KeyEnter},
    {SDLK_KP_ENTER, KeyEnter},
    {SDLK_LSHIFT, KeyShift},
    {SDLK_RSHIFT, KeyShift},
    {SDLK_LCTRL, KeyCtrl},
    {SDLK_RCTRL, KeyCtrl},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, KeyEscape},
    {SDLK_SPACE, KeySpace},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, KeyLeft},
    {SDLK_UP, KeyUp},
    {SDLK_RIGHT, KeyRight},
    {SDLK_DOWN, KeyDown},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, KeyInsert},
    {SDLK_DELETE, KeyDelete},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
}};

// Ranges of consecutive keycodes that map to consecutive virtual-key codes.
struct TKeyRange {
  SDL_Keycode First, Last;
  std::uint8_t FirstCode;
};
// Both ends of a row are inclusive, and the code is the first code plus the distance from the
// first keycode. SDL numbers keypad 1 to 9 before keypad 0, while the virtual-key codes start at
// 0, so keypad 0 needs its own row: SDLK_KP_3 gives KeyNumpad0 + 1 + 2.
constexpr std::array<TKeyRange, 6> KeyRanges{{
    {SDLK_a, SDLK_z, KeyA},
    {SDLK_0, SDLK_9, KeyDigit0},
    {SDLK_KP_1, SDLK_KP_9, KeyNumpad0 + 1},
    {SDLK_KP_0, SDLK_KP_0, KeyNumpad0},
    {SDLK_F1, SDLK_F12, KeyF1},
    {SDLK_F13, SDLK_F24, KeyF12 + 1},
}};

} // namespace

// Tries the ranges, then the single keys, and only then the position, so a Latin symbol in the
// current layout wins over where its key sits.
std::optional<std::uint8_t> VirtualKeyFromSdl(const SDL_Keysym& Key) {
  for (const TKeyRange& Range : KeyRanges)
    if (Key.sym >= Range.First && Key.sym <= Range.Last)
      return static_cast<std::uint8_t>(Range.FirstCode + (Key.sym - Range.First));
  for (const auto& [Keycode, Code] : SingleKeys)
    if (Keycode == Key.sym) return Code;
  // SDL sets SDLK_SCANCODE_MASK in keycodes that stand for no character, so a value from 128 up
  // without it is a character outside ASCII. A Cyrillic letter (keycode 1092) on the key at
  // SDL_SCANCODE_A thus becomes KeyA.
  const bool NonLatinCharacter = Key.sym >= 128 && !(Key.sym & SDLK_SCANCODE_MASK);
  if (NonLatinCharacter && Key.scancode >= SDL_SCANCODE_A && Key.scancode <= SDL_SCANCODE_Z)
    return static_cast<std::uint8_t>(KeyA + (Key.scancode - SDL_SCANCODE_A));
  // HandleKey drops keys without a code.
  return std::nullopt;
}

} // namespace quor
