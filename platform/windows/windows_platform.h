// TWindowsPlatform: the Windows backend: a Win32 window with a WGL context, its messages, DirectSound, baked glyphs.
//
// Implements every operation of TPlatform with the Win32 API: a window, windowed or full screen,
// with a WGL context; its message loop for keys and the mouse; the performance counter; files by
// UTF-8 path; DirectSound with a mixing thread; the message box; an unseen window for test runs.
// Beside it, the Windows forms of what posix/ holds elsewhere: the console's Ctrl-C as termination
// signals, output files, the PE image's size, the floating-point masks.
// Does not: rasterise fonts (the glyphs are those the build baked, baked_font/), or read ELF
// images (the tools, which read Linux players, do not run on Windows).
#pragma once

#include "platform/platform.h"
#include "platform/windows/win32.h"

#include <functional>

namespace quor {

class TWindowsPlatform : public TPlatform {
public:
  // An unseen platform's window is never shown, takes no input from the real keyboard and
  // mouse, and calls the before-present hook: for test runs.
  explicit TWindowsPlatform(bool Unseen) : Unseen(Unseen) {}

  // Window, context and messages (windows_window.cpp).
  void OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) override;
  void CloseWindow() override;
  void SwapWindowBuffers() override;
  const void* CurrentGLContext() const override;
  void* GLFunction(const char* Name) const override;
  bool GLExtensionSupported(const char* Name) const override;
  bool DispatchPendingEvents() override;
  void RunEventLoop(TFrameFunction FrameFunction, void* Context) override;

  // The performance counter and the message box (windows_platform.cpp).
  float Seconds() const override;
  // Windows always has a desktop to show a box on.
  bool CanShowMessageBox() const override { return true; }
  [[nodiscard]] std::string ShowMessageBox(const char* Caption, const char* Text) override;

  // Files (windows_files.cpp): UTF-8 paths, the program's own file from GetModuleFileNameW.
  std::vector<std::uint8_t> ReadWholeFile(const std::string& Path) const override;
  std::string ExecutablePath() const override;

  // DirectSound and the mixing thread (windows_sound_output.cpp).
  [[nodiscard]] std::string StartSoundOutput(TSoundSource Source) override;
  void StopSoundOutput() override;
  bool SoundOutputRunning() const override;

  // The default font's glyphs as the build baked them from the desktop's (windows_glyphs.cpp).
  std::vector<TGlyphBitmap> RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) override;

  void SetBeforePresent(std::function<void()> Hook);

private:
  const bool Unseen;
  std::function<void()> BeforePresent;
};

// The one window, or none before OpenWindow and after CloseWindow (the sound device and message
// boxes belong to it).
HWND GetWindowHandle();

} // namespace quor
