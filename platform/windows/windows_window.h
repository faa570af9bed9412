// The Windows backend's window handle, for what needs it beside the window (the sound device, message boxes).
#pragma once

#include "platform/windows/win32.h"

namespace quor {

// The one window, or none before OpenWindow and after CloseWindow.
HWND GetWindowHandle();

} // namespace quor
