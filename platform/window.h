// The one window with its OpenGL context: fixed 800 x 600 client area or full screen.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace quor {

// Opens the window centred on the desktop (or full screen at Width x Height, 32 bits) titled
// Caption, with a compatibility OpenGL context current on it: 8-bit RGBA, 16-bit depth, double
// buffered. The cursor is hidden over the window. Every failure is fatal.
void OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption);

// Releases the context and the window; problems are reported captioned "Error" and closing
// goes on. Does nothing when no window is open.
void CloseWindow();

// Makes windows open on SDL's offscreen video driver (Mesa's software OpenGL through EGL): no
// display is needed and nothing appears on screen. Call before the first OpenWindow: the video
// system, once started, stays with its driver until the program ends.
void UseOffscreenDisplay();

// Presents the back buffer.
void SwapWindowBuffers();

// Called by SwapWindowBuffers just before it presents, while the back buffer holds the finished
// frame (the headless runner reads its screenshots there). An empty hook removes it.
void SetBeforeSwapHook(std::function<void()> Hook);

// Installs a hook for the lifetime of the object, however the scope is left.
class TBeforeSwapHookScope {
public:
  explicit TBeforeSwapHookScope(std::function<void()> Hook) { SetBeforeSwapHook(std::move(Hook)); }
  ~TBeforeSwapHookScope() { SetBeforeSwapHook(nullptr); }
  TBeforeSwapHookScope(const TBeforeSwapHookScope&) = delete;
  TBeforeSwapHookScope& operator=(const TBeforeSwapHookScope&) = delete;
};

} // namespace quor
