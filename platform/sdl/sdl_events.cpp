// SDL events to key table and mouse position, and the loop that runs the frames.
#include "platform/sdl/sdl_platform.h"

#include "platform/keyboard.h"
#include "platform/sdl/sdl_key_translation.h"
#include "platform/termination_signals.h"

#include <SDL.h>


namespace quor {
namespace {

void HandleKey(const SDL_KeyboardEvent& Event) {
  const std::optional<std::uint8_t> Code = VirtualKeyFromSdl(Event.keysym);
  if (!Code) return;
  const bool Down = Event.type == SDL_KEYDOWN;
  // Alt turns keys into system keys, which are not recorded; releases always are, so no key
  // stays down when Alt is pressed while it is held.
  if (Down && (Event.keysym.mod & KMOD_ALT)) return;
  RecordKeyTransition(*Code, Down);
}

void HandleEvent(const SDL_Event& Event) {
  switch (Event.type) {
  case SDL_KEYDOWN:
  case SDL_KEYUP: HandleKey(Event.key); break;
  case SDL_WINDOWEVENT:
    // The releases of the keys held now go to the window that has the focus.
    if (Event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAllKeys();
    break;
  case SDL_MOUSEMOTION: SetMousePosition(Event.motion.x, Event.motion.y); break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    if (Event.button.button == SDL_BUTTON_LEFT) SetKeyState(KeyMouseLeft, Event.type == SDL_MOUSEBUTTONDOWN);
    break;
  default: break;
  }
}

} // namespace

bool TSdlPlatform::DispatchPendingEvents() {
  SDL_Event Event;
  bool QuitSeen = false;
  while (!QuitSeen && SDL_PollEvent(&Event)) {
    if (Event.type == SDL_QUIT)
      QuitSeen = true;
    else
      HandleEvent(Event);
  }
  const bool EscapeReleased = TakeQuitRequest();
  return !QuitSeen && !EscapeReleased && !TerminationSignal();
}

void TSdlPlatform::RunEventLoop(TFrameFunction FrameFunction, void* Context) {
  // SIGINT and SIGTERM end the loop before the next frame, so that the window closes in order.
  const TOrderlyTermination Orderly;
  while (DispatchPendingEvents() && FrameFunction(Context)) {
  }
}

} // namespace quor
