// TWebPlatform: the browser backend: a WebGL 2 canvas under the fixed-function layer of gl/, the
// page's key and mouse events, Web Audio, the browser's clock and its frame scheduling.
//
// Implements every operation of TPlatform in the page: the canvas as the window; the page's key
// and mouse events; frames run by the browser, one an animation frame; Web Audio pulling on the
// main thread; the browser's clock; the in-memory files the page wrote; the page's message; the
// baked glyphs. With posix/ beside it for signals, output files and whole-file reading.
// Does not: go full screen or set a caption (the page's title is the caption), close the canvas
// (a page cannot close; the last picture stays), run a mixing thread, rasterise fonts, or offer
// OpenGL entry points beyond WebGL 2's framebuffer objects (GL_ARB_framebuffer_object).
#pragma once

#include "platform/platform.h"

namespace quor {

class TWebPlatform : public TPlatform {
public:
  // The canvas (web_window.cpp): the page's element with id "canvas", sized to the window. Closing
  // keeps the context and its last picture: a page cannot close, and a finished run's last frame
  // stays to be seen.
  void OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) override;
  void CloseWindow() override;
  void SwapWindowBuffers() override;
  const void* CurrentGLContext() const override;
  void* GLFunction(const char* Name) const override;
  bool GLExtensionSupported(const char* Name) const override;
  // Events (web_events.cpp): the page's handlers (and its touch controls) fill the key table as
  // events arrive; the browser runs the frames, one an animation frame.
  bool DispatchPendingEvents() override;
  void RunEventLoop(TFrameFunction FrameFunction, void* Context) override;
  // The browser's high-resolution clock, the in-memory files the page wrote, the page's message
  // and the baked glyphs (web_platform.cpp).
  float Seconds() const override;
  std::vector<std::uint8_t> ReadWholeFile(const std::string& Path) const override;
  std::string ExecutablePath() const override;
  bool CanShowMessageBox() const override;
  [[nodiscard]] std::string ShowMessageBox(const char* Caption, const char* Text) override;
  std::vector<TGlyphBitmap> RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) override;
  // Web Audio (web_sound_output.cpp): the page's worklet node asks for sound by message; Source
  // renders it on the main thread.
  [[nodiscard]] std::string StartSoundOutput(TSoundSource Source) override;
  void StopSoundOutput() override;
  bool SoundOutputRunning() const override;
};

// Where the page puts the project data in the in-memory file system before the player starts.
inline constexpr const char* WebProjectPath = "/game.quor";

} // namespace quor
