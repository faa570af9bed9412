// THeadlessPlatform: the desktop backend on SDL's offscreen display, for unattended runs.
//
// Implements, over TSdlPlatform: windows on the offscreen display, a hook before each present that
// reads the pictures, presents paced one frame behind. Everything else, the sound device
// included, is the desktop backend's (unattended runs open none: they render the synthesizer
// themselves).
// Does not: show anything on a display.
#pragma once

#include "platform/headless/present_pacing.h"
#include "platform/sdl/sdl_platform.h"

#include <functional>

namespace quor {

// Windows open on SDL's offscreen video driver (Mesa's software OpenGL through EGL): no display
// is needed and nothing appears on one. Pictures are read back before each present, when the
// back buffer still holds the frame; after each present the drawing is let run at most one frame
// behind.
class THeadlessPlatform : public TSdlPlatform {
public:
  void OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) override;
  void CloseWindow() override;
  // Calls the before-present hook, presents, then waits for the frame before this one.
  void SwapWindowBuffers() override;

  // Called just before every present from now on; an empty hook removes it.
  void SetBeforePresent(std::function<void()> Hook);

private:
  std::function<void()> BeforePresent;
  TPresentPacing Pacing;
};

// The one headless backend; SetPlatform or TPlatformScope makes it the one in use.
THeadlessPlatform& HeadlessPlatform();

} // namespace quor
