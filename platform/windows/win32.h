// The Win32 API as the Windows backend includes it: without the rarely used parts and the min/max macros.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>

namespace quor {

// Paths and texts are UTF-8 inside the engine and UTF-16 at the Win32 API.
std::wstring WideFromUtf8(const std::string& Text);
std::string Utf8FromWide(const wchar_t* Text, int Length = -1);

// The system's words for GetLastError().
std::string LastErrorText();

} // namespace quor
