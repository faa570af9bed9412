// Keyboard and mouse state: one byte per virtual-key code, written between frames, read by commands.
#pragma once

#include <cstdint>

namespace quor {

// Virtual-key codes as project data names them.
enum TVirtualKey : std::uint8_t {
  KeyBackspace = 8,
  KeyTab = 9,
  KeyEnter = 13,
  KeyShift = 16,
  KeyCtrl = 17,
  KeyEscape = 27,
  KeySpace = 32,
  KeyLeft = 37,
  KeyUp = 38,
  KeyRight = 39,
  KeyDown = 40,
  KeyInsert = 45,
  KeyDelete = 46,
  KeyDigit0 = 48,
  KeyA = 65,
  KeyNumpad0 = 96,
  KeyF1 = 112,
  KeyF12 = 123,
  // The left mouse button shares F12's slot (the character '{').
  KeyMouseLeft = 123,
};

// 1 while the key with that code is down, else 0.
void SetKeyState(std::uint8_t Code, bool Down);
// A key went down or up, as a backend's events report it: SetKeyState, and releasing Escape asks
// the event loop to end.
void RecordKeyTransition(std::uint8_t Code, bool Down);
// Whether Escape was released since the last call.
bool TakeQuitRequest();
// 1 when the key that Character names is down: lower-case letters test the upper-case key.
std::uint8_t IsKeyDown(std::uint8_t Character);
// The key-table slot a character names: lower-case letters name the upper-case key.
std::uint8_t KeyCodeForCharacter(std::uint8_t Character);
// Releases every key, without asking the loop to end: the window lost the focus, and the releases
// of the keys held then go to another window.
void ReleaseAllKeys();
// Releases every key and puts the mouse back at 0, 0.
void ResetInputState();

void SetMousePosition(std::int32_t X, std::int32_t Y);
// Last mouse position over the client area in pixels, origin top-left, never negative.
void GetMousePosition(std::int32_t& X, std::int32_t& Y);

} // namespace quor
