// The displays a desktop window may open on, and what to say when there is none.
#pragma once

#include <string>

namespace quor {

// Unless a video driver was asked for (SDL_VIDEODRIVER, or a backend's hint), lets SDL try only
// the displays the environment names (DISPLAY: X11, WAYLAND_DISPLAY: Wayland) and the console's
// (KMS/DRM). Tried in turn, the others print complaints of their own (Wayland's without a
// compositor) or succeed unseen (the offscreen driver: a window no key can close).
void AskForNamedDisplays();

// Whether the video drivers asked for include one that needs no display (offscreen, dummy).
bool AskedForNoDisplay();

// Whether the environment names a display to show a window or a message box on.
bool DisplayIsNamed();

// Why no window could be opened when no display answered: the display missing, and the way to run
// a game without one.
std::string MissingDisplayMessage();

} // namespace quor
