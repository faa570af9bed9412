// TTemplatePlatform: the skeleton a new backend starts from.
//
// Implements nothing: every operation is a stub carrying the contract it must keep. An operation
// the engine cannot run without ends the program with a fatal error that names it; one the engine
// can do without (the GL context query, extensions, the message box, the sound device) answers
// "none" as a system without it would.
// Does not: open a window, read a file or tell the time: a program on it ends at its first frame.
//
// To add a backend: copy this folder to platform/NAME/, rename the class, write each operation to
// its contract (platform/platform.h says more), define DefaultPlatform() (the backend as a
// function-local static) and UnattendedPlatform() with SetBeforeUnattendedPresent()
// (platform/unattended_platform.h) when it is its build's system (the template is no build's, so
// it defines none), and list NAME in QUOR_PLATFORM_BACKENDS for the builds that run on it. Beside it, a POSIX system lists posix/ as well; any other gives forms of
// termination_signals.h, output_file.h, executable_image.h and the floating-point masks, as
// windows/ does. The platform tests compile this folder, so that it keeps up with TPlatform.
#pragma once

#include "platform/platform.h"

namespace quor {

class TTemplatePlatform : public TPlatform {
public:
  // --- Window and OpenGL context ---
  // A Width x Height client area (full screen: the display switched to that size), a current
  // context with the fixed-function pipeline, RGBA8, a 16-bit depth buffer and a back buffer; the
  // cursor hidden over it. A failure is fatal.
  void OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) override;
  // Nothing when no window is open; else the context released, the display mode restored.
  void CloseWindow() override;
  void SwapWindowBuffers() override;
  // Distinct for every context, so that GL objects made for one are never used in another.
  const void* CurrentGLContext() const override;
  // Entry points beyond OpenGL 1.1 (framebuffer objects), or nullptr.
  void* GLFunction(const char* Name) const override;
  bool GLExtensionSupported(const char* Name) const override;

  // --- Events ---
  // Keys as virtual-key codes and the mouse in client pixels, y down, into keyboard.h's state;
  // keys pressed with Alt are not recorded, releases always are. False on close, on Escape's
  // release or after a termination signal.
  bool DispatchPendingEvents() override;
  // In its plainest form: while (DispatchPendingEvents() && FrameFunction(Context)) {}
  void RunEventLoop(TFrameFunction FrameFunction, void* Context) override;

  // --- Clock ---
  // Seconds since program start (taken during start-up, not at the first frame).
  float Seconds() const override;

  // --- Files ---
  // Paths are UTF-8; a file that cannot be read is fatal.
  std::vector<std::uint8_t> ReadWholeFile(const std::string& Path) const override;
  std::string ExecutablePath() const override;

  // --- Messages ---
  bool CanShowMessageBox() const override;
  // Empty when shown; else why not.
  [[nodiscard]] std::string ShowMessageBox(const char* Caption, const char* Text) override;

  // --- Sound device ---
  // SoundDeviceRate, 16-bit stereo, a mixing thread pulling from Source about every 6 ms. Empty
  // when the sound plays; else why not, and nothing started.
  [[nodiscard]] std::string StartSoundOutput(TSoundSource Source) override;
  void StopSoundOutput() override;
  bool SoundOutputRunning() const override;

  // --- Bitmap fonts ---
  // Characters First to End - 1 of a bold sans-serif Size + 4 pixels high, rows bottom-up. A system
  // without a font system returns RasteriseBakedGlyphs (baked_font/, listed beside the backend).
  std::vector<TGlyphBitmap> RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) override;
};

} // namespace quor
