// The desktop window and its OpenGL context on SDL2.
#include "platform/sdl/sdl_platform.h"

#include "platform/fatal_error.h"
#include "platform/sdl/sdl_displays.h"

#include <SDL.h>

#include <array>
#include <string>
#include <utility>

namespace quor {
namespace {

SDL_Window* Window = nullptr;
SDL_GLContext Context = nullptr;
bool WindowIsFullScreen = false;

constexpr int RequiredColourBits = 8;
constexpr int RequiredDepthBits = 16;

// What the context must get at least: a visual without alpha or depth would render wrongly.
constexpr std::array<std::pair<SDL_GLattr, int>, 5> MinimumFormat{{
    {SDL_GL_RED_SIZE, RequiredColourBits},
    {SDL_GL_GREEN_SIZE, RequiredColourBits},
    {SDL_GL_BLUE_SIZE, RequiredColourBits},
    {SDL_GL_ALPHA_SIZE, RequiredColourBits},
    {SDL_GL_DEPTH_SIZE, RequiredDepthBits},
}};

void RequestPixelFormat() {
  const auto Request = [](SDL_GLattr Attribute, int Value) {
    if (SDL_GL_SetAttribute(Attribute, Value) != 0) ShowFatalError("Unable to set the pixel format");
  };
  for (const auto& [Attribute, Bits] : MinimumFormat) Request(Attribute, Bits);
  Request(SDL_GL_STENCIL_SIZE, 0);
  Request(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer uses the fixed-function pipeline throughout.
  Request(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

// The format the context really got.
bool PixelFormatIsSuitable() {
  for (const auto& [Attribute, Bits] : MinimumFormat) {
    int Actual = 0;
    if (SDL_GL_GetAttribute(Attribute, &Actual) != 0 || Actual < Bits) return false;
  }
  return true;
}

// The OpenGL library, once loaded, stays until the program ends: closing a window does not
// unload it (nor the video subsystem, which would).
void KeepOpenGLLoaded() {
  static const bool Loaded = SDL_GL_LoadLibrary(nullptr) == 0;
  (void)Loaded;
}

void SwitchToFullScreen(std::int32_t Width, std::int32_t Height) {
  SDL_DisplayMode Mode{SDL_PIXELFORMAT_RGB888, Width, Height, 0, nullptr};
  if (SDL_SetWindowDisplayMode(Window, &Mode) != 0 || SDL_SetWindowFullscreen(Window, SDL_WINDOW_FULLSCREEN) != 0)
    ShowFatalError("Unable to switch to fullscreen.");
}

} // namespace

void TSdlPlatform::OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) {
  WindowIsFullScreen = FullScreen;
  AskForNamedDisplays();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (AskedForNoDisplay()) ShowFatalError(std::string("Failed to register window class: ") + SDL_GetError());
    // Said on standard error alone: there is no display for a message box either.
    DisplayMissing = true;
    ShowFatalError(MissingDisplayMessage());
  }
  KeepOpenGLLoaded();
  RequestPixelFormat();
  // A fixed-size window (no sizing border) whose client area is exactly Width x Height.
  Window = SDL_CreateWindow(Caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width, Height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!Window) ShowFatalError("Unable to create window.");
  if (FullScreen) SwitchToFullScreen(Width, Height);
  Context = SDL_GL_CreateContext(Window);
  if (!Context) ShowFatalError("Unable to create an OpenGL rendering context");
  if (SDL_GL_MakeCurrent(Window, Context) != 0) ShowFatalError("Unable to activate OpenGL rendering context");
  if (!PixelFormatIsSuitable()) ShowFatalError("Unable to find a suitable pixel format");
  SDL_ShowWindow(Window);
  SDL_RaiseWindow(Window);
  SDL_ShowCursor(SDL_DISABLE);
  // Gives the display time to settle after the mode change.
  if (FullScreen) SDL_Delay(500);
}

void TSdlPlatform::CloseWindow() {
  if (!Window) return;
  if (WindowIsFullScreen) {
    SDL_SetWindowFullscreen(Window, 0);
    SDL_ShowCursor(SDL_ENABLE);
  }
  if (SDL_GL_MakeCurrent(Window, nullptr) != 0) ShowErrorMessage("Release of DC and RC failed!");
  SDL_GL_DeleteContext(Context);
  Context = nullptr;
  SDL_DestroyWindow(Window);
  Window = nullptr;
}

void TSdlPlatform::SwapWindowBuffers() { SDL_GL_SwapWindow(Window); }

const void* TSdlPlatform::CurrentGLContext() const { return SDL_GL_GetCurrentContext(); }

void* TSdlPlatform::GLFunction(const char* Name) const { return SDL_GL_GetProcAddress(Name); }

bool TSdlPlatform::GLExtensionSupported(const char* Name) const { return SDL_GL_ExtensionSupported(Name); }

} // namespace quor
