// The one window on Win32 with its WGL context, its window procedure and the message loop.
#include "platform/windows/windows_platform.h"

#include "platform/extension_list.h"
#include "platform/fatal_error.h"
#include "platform/keyboard.h"
#include "platform/termination_signals.h"

#include <GL/gl.h>

#include <cstdint>

namespace quor {
namespace {

constexpr const wchar_t* WindowClassName = L"OpenGL";

HWND Window = nullptr;
HDC DeviceContext = nullptr;
HGLRC RenderingContext = nullptr;
bool WindowIsFullScreen = false;
// Test runs: the window is never shown and takes no input from the real keyboard and mouse.
bool HiddenWindow = false;

void RecordMousePosition(LPARAM Position) {
  // Unsigned 16-bit halves: the position is never negative.
  SetMousePosition(static_cast<std::int32_t>(LOWORD(Position)), static_cast<std::int32_t>(HIWORD(Position)));
}

LRESULT CALLBACK WindowProcedure(HWND Handle, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
  case WM_CREATE: return 0;
  case WM_CLOSE:
    // The window itself is destroyed later, by CloseWindow.
    PostQuitMessage(0);
    return 0;
  case WM_KEYDOWN:
  case WM_KEYUP:
    if (!HiddenWindow) RecordKeyTransition(static_cast<std::uint8_t>(WParam & 0xFF), Message == WM_KEYDOWN);
    return 0;
  case WM_SYSKEYUP:
    // Keys pressed with Alt are not recorded, but their releases are, so that no key stays down
    // when Alt goes down while it is held.
    if (!HiddenWindow) SetKeyState(static_cast<std::uint8_t>(WParam & 0xFF), false);
    break;
  case WM_KILLFOCUS:
    // The releases of the keys held now go to the window that has the focus.
    if (!HiddenWindow) ReleaseAllKeys();
    break;
  case WM_MOUSEMOVE:
    if (!HiddenWindow) RecordMousePosition(LParam);
    return 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
    if (!HiddenWindow) SetKeyState(KeyMouseLeft, Message == WM_LBUTTONDOWN);
    return 0;
  default: break;
  }
  return DefWindowProcW(Handle, Message, WParam, LParam);
}

void RegisterWindowClass() {
  WNDCLASSW Class{};
  Class.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
  Class.lpfnWndProc = WindowProcedure;
  Class.hInstance = GetModuleHandleW(nullptr);
  Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  Class.lpszClassName = WindowClassName;
  if (!RegisterClassW(&Class)) ShowFatalError("Failed to register window class");
}

void SwitchToFullScreen(std::int32_t Width, std::int32_t Height) {
  DEVMODEW Mode{};
  Mode.dmSize = sizeof(Mode);
  Mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  Mode.dmBitsPerPel = 32;
  Mode.dmPelsWidth = static_cast<DWORD>(Width);
  Mode.dmPelsHeight = static_cast<DWORD>(Height);
  if (ChangeDisplaySettingsW(&Mode, CDS_FULLSCREEN) == DISP_CHANGE_FAILED) ShowFatalError("Unable to switch to fullscreen.");
}

void CreateTheWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) {
  RECT Desktop{};
  GetClientRect(GetDesktopWindow(), &Desktop);
  if (FullScreen) SwitchToFullScreen(Width, Height);
  const DWORD Style = FullScreen ? WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN
                                 : WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  const DWORD ExtendedStyle = FullScreen ? WS_EX_APPWINDOW : WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
  if (FullScreen) ShowCursor(FALSE);
  RECT Frame{0, 0, Width, Height};
  int X = 0, Y = 0;
  if (!FullScreen) {
    // The outer size for the styles, so that the client area is exactly Width x Height, centred.
    AdjustWindowRectEx(&Frame, Style, FALSE, ExtendedStyle);
    X = (Desktop.right - Frame.right) / 2;
    Y = (Desktop.bottom - Frame.bottom) / 2;
  }
  Window = CreateWindowExW(ExtendedStyle, WindowClassName, WideFromUtf8(Caption).c_str(), Style, X, Y,
                           Frame.right - Frame.left, Frame.bottom - Frame.top, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  if (!Window) ShowFatalError("Unable to create window.");
}

void CreateTheContext() {
  DeviceContext = GetDC(Window);
  if (!DeviceContext) ShowFatalError("Unable to get a device context.");
  PIXELFORMATDESCRIPTOR Wanted{};
  Wanted.nSize = sizeof(Wanted);
  Wanted.nVersion = 1;
  Wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  Wanted.iPixelType = PFD_TYPE_RGBA;
  Wanted.cColorBits = 32;
  Wanted.cRedBits = Wanted.cGreenBits = Wanted.cBlueBits = Wanted.cAlphaBits = 8;
  Wanted.cDepthBits = 16;
  Wanted.iLayerType = PFD_MAIN_PLANE;
  const int Format = ChoosePixelFormat(DeviceContext, &Wanted);
  if (Format == 0) ShowFatalError("Unable to find a suitable pixel format");
  if (!SetPixelFormat(DeviceContext, Format, &Wanted)) ShowFatalError("Unable to set the pixel format");
  RenderingContext = wglCreateContext(DeviceContext);
  if (!RenderingContext) ShowFatalError("Unable to create an OpenGL rendering context");
  if (!wglMakeCurrent(DeviceContext, RenderingContext)) ShowFatalError("Unable to activate OpenGL rendering context");
}

// Some drivers answer a name they lack with a small integer instead of null.
bool IsEntryPoint(PROC Entry) {
  const auto Value = reinterpret_cast<std::intptr_t>(Entry);
  return Value != 0 && Value != 1 && Value != 2 && Value != 3 && Value != -1;
}

} // namespace

HWND GetWindowHandle() { return Window; }

void TWindowsPlatform::OpenWindow(std::int32_t Width, std::int32_t Height, bool FullScreen, const char* Caption) {
  HiddenWindow = Unseen;
  WindowIsFullScreen = FullScreen && !HiddenWindow;
  RegisterWindowClass();
  CreateTheWindow(Width, Height, WindowIsFullScreen, Caption);
  CreateTheContext();
  if (HiddenWindow) return;
  ShowWindow(Window, SW_SHOW);
  SetForegroundWindow(Window);
  SetFocus(Window);
  // Invisible over the window in both modes.
  ShowCursor(FALSE);
  if (WindowIsFullScreen) Sleep(500);
}

void TWindowsPlatform::CloseWindow() {
  if (!Window) return;
  if (WindowIsFullScreen) {
    ChangeDisplaySettingsW(nullptr, 0);
    ShowCursor(TRUE);
  }
  if (RenderingContext) {
    if (!wglMakeCurrent(nullptr, nullptr)) ShowErrorMessage("Release of DC and RC failed!");
    if (!wglDeleteContext(RenderingContext)) ShowErrorMessage("Release of rendering context failed!");
    RenderingContext = nullptr;
  }
  if (DeviceContext && !ReleaseDC(Window, DeviceContext)) ShowErrorMessage("Release of device context failed!");
  DeviceContext = nullptr;
  if (!DestroyWindow(Window)) ShowErrorMessage("Unable to destroy window!");
  Window = nullptr;
  if (!UnregisterClassW(WindowClassName, GetModuleHandleW(nullptr))) ShowErrorMessage("Unable to unregister window class!");
}

void TWindowsPlatform::SwapWindowBuffers() {
  if (BeforePresent) BeforePresent();
  SwapBuffers(DeviceContext);
}

const void* TWindowsPlatform::CurrentGLContext() const { return wglGetCurrentContext(); }

void* TWindowsPlatform::GLFunction(const char* Name) const {
  const PROC Entry = wglGetProcAddress(Name);
  return IsEntryPoint(Entry) ? reinterpret_cast<void*>(Entry) : nullptr;
}

bool TWindowsPlatform::GLExtensionSupported(const char* Name) const {
  return ExtensionListHas(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), Name);
}

bool TWindowsPlatform::DispatchPendingEvents() {
  MSG Message;
  bool QuitSeen = false;
  while (!QuitSeen && PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
    if (Message.message == WM_QUIT) {
      QuitSeen = true;
    } else {
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
  }
  const bool EscapeReleased = TakeQuitRequest();
  return !QuitSeen && !EscapeReleased && !TerminationSignal();
}

void TWindowsPlatform::RunEventLoop(TFrameFunction FrameFunction, void* Context) {
  // Ctrl-C and closing the console end the loop before the next frame, so that the window closes in order.
  const TOrderlyTermination Orderly;
  while (DispatchPendingEvents() && FrameFunction(Context)) {
  }
}

} // namespace quor
