// The headless backend: offscreen windows and a hook before each present.
#include "platform/headless/headless_platform.h"

#include "platform/unattended_platform.h"

#include <SDL_hints.h>

#include <utility>

namespace quor {

void THeadlessPlatform::OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) {
  // SDL reads this hint when its video subsystem starts, so it has to be set before the base class
  // opens the window. Override priority makes it win over an SDL_VIDEODRIVER environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  TSdlPlatform::OpenWindow(Width, Height, FullScreen, Caption);
}

void THeadlessPlatform::CloseWindow() {
  // Forget deletes the pending fence through the current OpenGL context, so it must run before the
  // window closes.
  Pacing.Forget();
  TSdlPlatform::CloseWindow();
}

void THeadlessPlatform::SwapWindowBuffers() {
  if (BeforePresent) BeforePresent();
  TSdlPlatform::SwapWindowBuffers();
  Pacing.Presented();
}

void THeadlessPlatform::SetBeforePresent(std::function<void()> Hook) { BeforePresent = std::move(Hook); }

THeadlessPlatform& HeadlessPlatform() {
  // Constructed on the first call; the functions below reach this same object, so a hook set
  // through either route replaces the other.
  static THeadlessPlatform Headless;
  return Headless;
}

TPlatform& UnattendedPlatform() { return HeadlessPlatform(); }

void SetBeforeUnattendedPresent(std::function<void()> Hook) { HeadlessPlatform().SetBeforePresent(std::move(Hook)); }

} // namespace quor
