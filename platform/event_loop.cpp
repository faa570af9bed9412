// SDL events to key table and mouse position, and the loop that runs the frames.
#include "platform/event_loop.h"

#include "platform/key_translation.h"
#include "platform/keyboard.h"
#include "platform/termination_signals.h"

#include <SDL.h>

#include <utility>

namespace quor {
namespace {

// Set by releasing Escape: the loop ends once the events already waiting are handled. A flag
// rather than an SDL quit event, which SDL would hold back until after one more frame.
bool QuitPosted = false;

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
  case SDL_MOUSEMOTION: SetMousePosition(Event.motion.x, Event.motion.y); break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    if (Event.button.button == SDL_BUTTON_LEFT) SetKeyState(KeyMouseLeft, Event.type == SDL_MOUSEBUTTONDOWN);
    break;
  default: break;
  }
}

} // namespace

void RecordKeyTransition(std::uint8_t Code, bool Down) {
  if (!Down && Code == KeyEscape) QuitPosted = true;
  SetKeyState(Code, Down);
}

bool DispatchPendingEvents() {
  SDL_Event Event;
  bool QuitSeen = false;
  while (!QuitSeen && SDL_PollEvent(&Event)) {
    if (Event.type == SDL_QUIT)
      QuitSeen = true;
    else
      HandleEvent(Event);
  }
  const bool EscapeReleased = std::exchange(QuitPosted, false);
  return !QuitSeen && !EscapeReleased && !TerminationSignal();
}

void RunEventLoop(TFrameFunction FrameFunction, void* Context) {
  // SIGINT and SIGTERM end the loop before the next frame, so that the window closes in order.
  const TOrderlyTermination Orderly;
  while (DispatchPendingEvents() && FrameFunction(Context)) {
  }
}

} // namespace quor
