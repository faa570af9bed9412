// TSdlPlatform: the desktop backend: an SDL2 window and OpenGL context, its events and sound device.
//
// Implements every operation of TPlatform, on Linux: a window, windowed or full screen, on the
// display the environment names; keys and the mouse; the SDL audio device with a mixing thread;
// SDL's message box; files by Linux path. With posix/ beside it for signals, output files and the
// ELF image. Its glyphs come from one of two subfolders, which the build picks: freetype/
// (fontconfig's font rasterised by FreeType, for the development build) or baked_glyphs/ (the
// glyphs baked at build time, for the portable player that games are packed from).
// Does not: open on SDL's offscreen driver (headless/ does), wait for a display that is missing
// (OpenWindow fails at once), or show a message box where no display is named.
#pragma once

#include "platform/platform.h"

namespace quor {

class TSdlPlatform : public TPlatform {
public:
  // SIGINT and SIGTERM are the program's own (termination_signals.h), never turned into SDL events.
  TSdlPlatform();

  // Window and context (sdl_window.cpp). Only the displays the environment names are tried
  // (sdl_displays.h), never SDL's offscreen driver unless a run asks for it: without a display
  // OpenWindow fails at once, saying which display is missing.
  void OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) override;
  void CloseWindow() override;
  void SwapWindowBuffers() override;
  const void* CurrentGLContext() const override;
  void* GLFunction(const char* Name) const override;
  bool GLExtensionSupported(const char* Name) const override;

  // Events (sdl_events.cpp).
  bool DispatchPendingEvents() override;
  void RunEventLoop(TFrameFunction FrameFunction, void* Context) override;

  // Clock and message box (sdl_platform.cpp). A box needs a display named in the environment
  // (DISPLAY or WAYLAND_DISPLAY) that OpenWindow has not found missing.
  float Seconds() const override;
  bool CanShowMessageBox() const override;
  [[nodiscard]] std::string ShowMessageBox(const char* Caption, const char* Text) override;

  // Files (sdl_files.cpp): Linux paths, the program's own file through /proc/self/exe.
  std::vector<std::uint8_t> ReadWholeFile(const std::string& Path) const override;
  std::string ExecutablePath() const override;

  // The SDL audio device and the mixing thread (sdl_sound_output.cpp). The reasons a device
  // cannot be opened begin with "coult not load dsound.dll" (no audio driver) or "dsound failed"
  // (no device), followed by SDL's own words.
  [[nodiscard]] std::string StartSoundOutput(TSoundSource Source) override;
  void StopSoundOutput() override;
  bool SoundOutputRunning() const override;

  // The default font's one-bit glyphs (freetype/ or baked_glyphs/).
  std::vector<TGlyphBitmap> RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) override;

private:
  bool DisplayMissing = false;  // OpenWindow found no display to open on
};

} // namespace quor
