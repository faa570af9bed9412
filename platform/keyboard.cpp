// Key table, key map and mouse position.
#include "platform/keyboard.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quor {
namespace {

std::array<std::uint8_t, 256> KeyStates{};
std::int32_t MouseX = 0;
std::int32_t MouseY = 0;
// Set by releasing Escape: the event loop ends once the events already waiting are handled. A
// flag rather than a quit event, which a backend might hold back until after one more frame.
bool QuitRequested = false;

constexpr std::array<std::uint8_t, 256> BuildKeyMap() {
  std::array<std::uint8_t, 256> Map{};
  for (int I = 0; I < 256; ++I) Map[I] = static_cast<std::uint8_t>(I);
  for (int I = 'a'; I <= 'z'; ++I) Map[I] = static_cast<std::uint8_t>(I - 'a' + 'A');
  return Map;
}
constexpr std::array<std::uint8_t, 256> KeyMap = BuildKeyMap();

} // namespace

void SetKeyState(std::uint8_t Code, bool Down) { KeyStates[Code] = Down ? 1 : 0; }

void RecordKeyTransition(std::uint8_t Code, bool Down) {
  if (!Down && Code == KeyEscape) QuitRequested = true;
  SetKeyState(Code, Down);
}

bool TakeQuitRequest() { return std::exchange(QuitRequested, false); }

std::uint8_t KeyCodeForCharacter(std::uint8_t Character) { return KeyMap[Character]; }

std::uint8_t IsKeyDown(std::uint8_t Character) { return KeyStates[KeyMap[Character]]; }

void ReleaseAllKeys() { KeyStates.fill(0); }

void ResetInputState() {
  ReleaseAllKeys();
  MouseX = MouseY = 0;
}

void SetMousePosition(std::int32_t X, std::int32_t Y) {
  MouseX = std::max(X, 0);
  MouseY = std::max(Y, 0);
}

void GetMousePosition(std::int32_t& X, std::int32_t& Y) {
  X = MouseX;
  Y = MouseY;
}

} // namespace quor
