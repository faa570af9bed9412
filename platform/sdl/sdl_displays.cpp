// Choosing SDL's video drivers from the displays the environment names.
#include "platform/sdl/sdl_displays.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace quor {
namespace {

// An environment variable's value; an empty one counts as unset, as it does for SDL.
std::string Variable(const char* Name) {
  const char* const Value = std::getenv(Name);
  return Value ? Value : "";
}

std::string AskedDrivers() {
  // The hint lookup also covers the SDL_VIDEODRIVER environment variable, so both ways of asking
  // are seen here.
  const char* const Asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return Asked ? Asked : "";
}

} // namespace

void AskForNamedDisplays() {
  // Also makes a second call do nothing, since the first leaves the hint set.
  if (!AskedDrivers().empty()) return;
  std::string Drivers;
  if (!Variable("DISPLAY").empty()) Drivers += "x11,";
  if (!Variable("WAYLAND_DISPLAY").empty()) Drivers += "wayland,";
  // Always last, so the list is never empty: with only DISPLAY set it reads "x11,KMSDRM".
  Drivers += "KMSDRM";
  // Below override priority, SDL would refuse the hint when the environment variable is set but
  // empty.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, Drivers.c_str(), SDL_HINT_OVERRIDE);
}

bool AskedForNoDisplay() {
  const std::string Asked = AskedDrivers();
  // The value may be a comma-separated list, so a driver's name is searched for anywhere in it, in
  // either case.
  return SDL_strcasestr(Asked.c_str(), "offscreen") || SDL_strcasestr(Asked.c_str(), "dummy");
}

bool DisplayIsNamed() { return !Variable("DISPLAY").empty() || !Variable("WAYLAND_DISPLAY").empty(); }

std::string MissingDisplayMessage() {
  std::vector<std::string> Named;
  for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const std::string Value = Variable(Name); !Value.empty()) Named.push_back(Value + " (" + Name + ")");
  // Stands only when Named stays empty; one or two entries replace it below.
  std::string Why = "DISPLAY and WAYLAND_DISPLAY are not set";
  if (Named.size() == 1) Why = "the display " + Named[0] + " does not answer";
  if (Named.size() == 2) Why = "neither the display " + Named[0] + " nor " + Named[1] + " answers";
  return "No display to open the window on: " + Why + ". quor render runs a game without a display.";
}

} // namespace quor
