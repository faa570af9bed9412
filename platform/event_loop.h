// The event loop: input events recorded between frames, frames run back to back.
#pragma once

#include <cstdint>

namespace quor {

// Called once per frame with the loop's context; false ends the loop.
using TFrameFunction = bool (*)(void* Context);

// Handles every waiting event, then calls FrameFunction whenever none waits; no pacing.
// Returns on the quit event (close box, Escape released) or when a frame returns false.
void RunEventLoop(TFrameFunction FrameFunction, void* Context);

// Handles every waiting event; false once the quit event has been seen.
bool DispatchPendingEvents();

// Records a key going down or up in the key table; releasing Escape queues the quit event,
// so the loop ends once the events ahead of it are handled.
void RecordKeyTransition(std::uint8_t Code, bool Down);

} // namespace quor
