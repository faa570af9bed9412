// The desktop backend's clock (SDL's performance counter) and message box, and the build's default backend.
#include "platform/sdl/sdl_platform.h"

#include "platform/sdl/sdl_displays.h"

#include <SDL.h>

#include <cstdint>

namespace quor {
namespace {
// Taken during start-up, so the clock counts from program start, not from the first frame.
const std::uint64_t StartCount = SDL_GetPerformanceCounter();
} // namespace

TSdlPlatform::TSdlPlatform() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

float TSdlPlatform::Seconds() const {
  const long double Ticks = static_cast<long double>(SDL_GetPerformanceCounter() - StartCount);
  return static_cast<float>(Ticks / static_cast<long double>(SDL_GetPerformanceFrequency()));
}

bool TSdlPlatform::CanShowMessageBox() const { return DisplayIsNamed() && !DisplayMissing; }

std::string TSdlPlatform::ShowMessageBox(const char* Caption, const char* Text) {
  // SDL shows an X11 box from a child process, which a busy X server can refuse now and then:
  // a second try shows it.
  for (int Attempt = 0; Attempt < 2; ++Attempt)
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Caption, Text, nullptr) == 0) return {};
  return SDL_GetError();
}

TPlatform& DefaultPlatform() {
  static TSdlPlatform Desktop;
  return Desktop;
}

} // namespace quor
