// TPlatform: everything the engine asks of the system it runs on, implemented once per backend.
//
// The backends live in the folders beside this file, and a build lists those it runs on in
// QUOR_PLATFORM_BACKENDS (CMakeLists.txt): sdl/ (the desktop: an SDL2 window, its events and sound
// device, FreeType glyphs), headless/ (the same on SDL's offscreen display, without a sound device,
// for `quor render` and the tests), windows/ (Win32, WGL and DirectSound), web/ (a WebGL canvas
// under the fixed-function layer of web/gl/, Web Audio). Two folders hold no TPlatform but what
// backends share: posix/ the POSIX systems' forms of the pieces declared here (signals, output
// files, the ELF image's size, the floating-point masks, whole-file reading), whose Windows forms
// windows/ holds, and baked_font/ the glyphs of backends without a font system. template/ is the
// skeleton to start a new backend from. Platform() is the backend the executable installed, else
// the build's default.
//
// Platform-neutral pieces the backends share sit beside this file: the key table and mouse
// position they fill (keyboard.h), the fatal-error policy (fatal_error.h), the streaming ring the
// mixing thread writes (streaming_ring.h), and the declarations whose forms posix/ and windows/
// hold (termination_signals.h, output_file.h, executable_image.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor {

// One glyph of a bitmap font, one bit a pixel: what glBitmap draws.
struct TGlyphBitmap {
  std::int32_t Width = 0;  // pixels
  std::int32_t Rows = 0;   // pixels
  // The pen position, from the bottom-left corner of the bitmap: the left bearing negated across,
  // the rows below the baseline up.
  float OriginX = 0;
  float OriginY = 0;
  float Advance = 0;  // pixels from this pen position to the next one
  // Rows bottom to top, each padded to whole bytes, the leftmost pixel in the highest bit.
  std::vector<std::uint8_t> Bits;
};

// Frames a second of the sound device.
inline constexpr std::int32_t SoundDeviceRate = 22050;

// Renders Frames frames of 16-bit stereo sound (left, right interleaved) into Samples. The sound
// device calls it from its mixing thread.
using TSoundSource = void (*)(std::int16_t* Samples, std::int32_t Frames);

// One frame of the application; false ends the event loop.
using TFrameFunction = bool (*)(void* Context);

class TPlatform {
public:
  virtual ~TPlatform() = default;

  // --- Window and OpenGL context ---
  // A fixed-size window whose client area is Width x Height pixels, with a current OpenGL context
  // that has the fixed-function pipeline, 8 bits a colour channel and alpha, a 16-bit depth buffer
  // and a back buffer. The mouse cursor is hidden over it.
  virtual void OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) = 0;
  // Releases the context and closes the window; nothing when none is open.
  virtual void CloseWindow() = 0;
  // Presents the back buffer.
  virtual void SwapWindowBuffers() = 0;
  // Tells contexts apart (objects made for one are not valid in another); nullptr: none is current.
  virtual const void* CurrentGLContext() const = 0;
  // An OpenGL entry point beyond version 1.1 of the current context, or nullptr; and whether the
  // context has an extension.
  virtual void* GLFunction(const char* Name) const = 0;
  virtual bool GLExtensionSupported(const char* Name) const = 0;

  // --- Events ---
  // Handles the events waiting: keys (as virtual-key codes) and the mouse (client pixels, y down)
  // go to the shared input state of keyboard.h. False once the program should end: the window was
  // closed, Escape was released or a termination signal arrived.
  virtual bool DispatchPendingEvents() = 0;
  // Dispatches events and runs FrameFunction, over and over, until either says to stop.
  virtual void RunEventLoop(TFrameFunction FrameFunction, void* Context) = 0;

  // --- Clock ---
  // Seconds since the program started.
  virtual float Seconds() const = 0;

  // --- Files ---
  // The whole file; a fatal error when it cannot be read. Paths are UTF-8.
  virtual std::vector<std::uint8_t> ReadWholeFile(const std::string& Path) const = 0;
  // The running program's own file, whose end holds the project data.
  virtual std::string ExecutablePath() const = 0;

  // --- Messages ---
  // Whether there is a display to show a message box on at all; without one none is attempted.
  virtual bool CanShowMessageBox() const = 0;
  // A modal message box over everything. Where none can be shown (no display, no fonts for it),
  // says why; an empty text means it was shown.
  [[nodiscard]] virtual std::string ShowMessageBox(const char* Caption, const char* Text) = 0;

  // --- Sound device ---
  // Opens the device (SoundDeviceRate, 16-bit stereo) and starts a mixing thread that pulls from
  // Source. Where no device can be opened nothing starts and the result says why; an empty text
  // means the sound plays.
  [[nodiscard]] virtual std::string StartSoundOutput(TSoundSource Source) = 0;
  // Stops the mixing thread, then closes the device; nothing when none is open.
  virtual void StopSoundOutput() = 0;
  virtual bool SoundOutputRunning() const = 0;

  // --- Bitmap fonts ---
  // The glyphs of characters First to End - 1 of the default font (a bold sans-serif), whose
  // characters are Size + 4 pixels high.
  virtual std::vector<TGlyphBitmap> RasteriseGlyphs(std::int32_t Size, std::int32_t First, std::int32_t End) = 0;
};

// The backend in use: the one installed by SetPlatform, else the build's default.
TPlatform& Platform();
// Installs Backend for everything that follows; nullptr goes back to the build's default.
void SetPlatform(TPlatform* Backend);
// The build's default backend, defined by the backend folder the build compiles for its system.
TPlatform& DefaultPlatform();

// Installs a backend for a scope, then puts back the one before.
class TPlatformScope {
public:
  explicit TPlatformScope(TPlatform& Backend);
  ~TPlatformScope();
  TPlatformScope(const TPlatformScope&) = delete;
  TPlatformScope& operator=(const TPlatformScope&) = delete;

private:
  TPlatform* Previous;
};

} // namespace quor
