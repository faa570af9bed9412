// The page's key, mouse and touch events into the shared input state, and the browser-driven frame
// loop.
#include "platform/keyboard.h"
#include "platform/web/web_platform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace quor {
namespace {

struct TKeyRange {
  unsigned long First, Last;
};

// The browser's key codes are the virtual-key codes project data names keys by; these are the
// ones the desktop's key table records too.
constexpr std::array<TKeyRange, 13> RecordedKeys{{
    {KeyBackspace, KeyTab},
    {KeyEnter, KeyEnter},
    {KeyShift, KeyCtrl},
    {19, 20},  // pause, caps lock
    {KeyEscape, KeyEscape},
    {KeySpace, KeyDown},  // space, page up and down, end, home, the arrows
    {44, KeyDelete},  // print screen, insert, delete
    {KeyDigit0, KeyDigit0 + 9},
    {KeyA, KeyA + 25},
    {KeyNumpad0, 107},  // the keypad's digits, multiply and add
    {109, 111},  // the keypad's subtract, decimal point and divide
    {KeyF1, KeyF1 + 23},
    {144, 145},  // num lock, scroll lock
}};

std::optional<std::uint8_t> VirtualKeyFromBrowser(unsigned long KeyCode) {
  for (const TKeyRange& Range : RecordedKeys)
    if (KeyCode >= Range.First && KeyCode <= Range.Last) return static_cast<std::uint8_t>(KeyCode);
  return std::nullopt;
}

// Recorded keys do nothing else while the canvas has focus (no scrolling, no shortcuts).
EM_BOOL HandleKey(int EventType, const EmscriptenKeyboardEvent* Event, void*) {
  const std::optional<std::uint8_t> Code = VirtualKeyFromBrowser(Event->keyCode);
  if (!Code) return EM_FALSE;
  const bool Down = EventType == EMSCRIPTEN_EVENT_KEYDOWN;
  // As on the desktop, Alt makes keys system keys that are not recorded; releases always are.
  if (!(Down && Event->altKey)) RecordKeyTransition(*Code, Down);
  return EM_TRUE;
}

// Keys released while the canvas or the page has no focus reach no handler here.
EM_BOOL HandleBlur(int, const EmscriptenFocusEvent*, void*) {
  ReleaseAllKeys();
  return EM_FALSE;
}

// The canvas's pixel under the mouse. Events come in CSS pixels, and a page may show the canvas at
// another size than its own (narrowed to a phone's screen, or to the playground's pane).
void SetMousePositionFrom(const EmscriptenMouseEvent& Event) {
  double ShownWidth = 0, ShownHeight = 0;
  int Width = 0, Height = 0;
  emscripten_get_element_css_size("#canvas", &ShownWidth, &ShownHeight);
  emscripten_get_canvas_element_size("#canvas", &Width, &Height);
  const auto CanvasPixel = [](long Shown, double ShownSize, int Size) {
    return std::max(0L, ShownSize > 0 ? std::lround(double(Shown) * Size / ShownSize) : Shown);
  };
  SetMousePosition(CanvasPixel(Event.targetX, ShownWidth, Width), CanvasPixel(Event.targetY, ShownHeight, Height));
}

EM_BOOL HandleMouse(int EventType, const EmscriptenMouseEvent* Event, void*) {
  if (EventType == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    SetMousePositionFrom(*Event);
  } else if (Event->button == 0) {
    SetMousePositionFrom(*Event);
    SetKeyState(KeyMouseLeft, EventType == EMSCRIPTEN_EVENT_MOUSEDOWN);
  }
  return EM_FALSE;
}

// Installed when the frames start, not at program start: a program built on this backend without a
// canvas (the playground's compiler, in a worker) never asks for them.
void InstallHandlers() {
  constexpr const char* Canvas = "#canvas";
  emscripten_set_keydown_callback(Canvas, nullptr, EM_FALSE, HandleKey);
  emscripten_set_keyup_callback(Canvas, nullptr, EM_FALSE, HandleKey);
  emscripten_set_blur_callback(Canvas, nullptr, EM_FALSE, HandleBlur);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, HandleBlur);
  emscripten_set_mousemove_callback(Canvas, nullptr, EM_FALSE, HandleMouse);
  emscripten_set_mousedown_callback(Canvas, nullptr, EM_FALSE, HandleMouse);
  emscripten_set_mouseup_callback(Canvas, nullptr, EM_FALSE, HandleMouse);
}

} // namespace

// The page's touch controls (quor_touch.js): a button held is its key held, a touch on the canvas
// is the mouse there with its left button down.
extern "C" EMSCRIPTEN_KEEPALIVE void QuorTouchKey(int Code, int Down) {
  if (const std::optional<std::uint8_t> Key = VirtualKeyFromBrowser(static_cast<unsigned long>(Code)))
    RecordKeyTransition(*Key, Down != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE void QuorTouchPointer(int X, int Y, int Down) {
  SetMousePosition(std::max(0, X), std::max(0, Y));
  SetKeyState(KeyMouseLeft, Down != 0);
}

namespace {

struct TFrameLoop {
  TFrameFunction Function = nullptr;
  void* Context = nullptr;
};

TFrameLoop Loop;

void RunLoopFrame(void*) {
  if (Platform().DispatchPendingEvents() && Loop.Function(Loop.Context)) return;
  // The game has ended (Escape): its sound ends with it.
  emscripten_cancel_main_loop();
  Platform().StopSoundOutput();
  EM_ASM({ QuorPage.ended(); });
}

} // namespace

// Events reach the key table as the browser delivers them, between frames.
bool TWebPlatform::DispatchPendingEvents() { return !TakeQuitRequest(); }

// The browser calls the frames from now on; the caller's stack is left behind, never returned to.
void TWebPlatform::RunEventLoop(TFrameFunction FrameFunction, void* Context) {
  static const bool HandlersInstalled = (InstallHandlers(), true);
  static_cast<void>(HandlersInstalled);
  Loop = {FrameFunction, Context};
  emscripten_set_main_loop_arg(RunLoopFrame, nullptr, 0, EM_TRUE);
}

} // namespace quor
