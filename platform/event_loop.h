// The event loop: input events recorded between frames, frames run back to back.
#pragma once

#include <cstdint>

namespace quor {

// Called once per frame with the loop's context; false ends the loop.
using TFrameFunction = bool (*)(void* Context);

// Handles every waiting event, then calls FrameFunction whenever none waits; no pacing.
// Returns on the quit event (close box, Escape released) or when a frame returns false.
void RunEventLoop(TFrameFunction FrameFunction, void* Context);

// Handles every waiting event; false when the loop is to end (the quit event, or Escape released).
bool DispatchPendingEvents();

// Records a key going down or up in the key table; releasing Escape ends the loop once the
// events already waiting are handled.
void RecordKeyTransition(std::uint8_t Code, bool Down);

} // namespace quor
