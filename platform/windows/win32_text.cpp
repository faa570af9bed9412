// Texts at the Win32 API: UTF-8 and UTF-16 conversions, the system's error words.
#include "platform/windows/win32.h"

namespace quor {

std::wstring WideFromUtf8(const std::string& Text) {
  if (Text.empty()) return {};
  const int Size = static_cast<int>(Text.size());
  const int Length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0);
  std::wstring Wide(static_cast<std::size_t>(Length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Wide.data(), Length);
  return Wide;
}

std::string Utf8FromWide(const wchar_t* Text, int Length) {
  const int Bytes = WideCharToMultiByte(CP_UTF8, 0, Text, Length, nullptr, 0, nullptr, nullptr);
  if (Bytes <= 0) return {};
  std::string Narrow(static_cast<std::size_t>(Bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text, Length, Narrow.data(), Bytes, nullptr, nullptr);
  // A length of -1 converts the terminating NUL too.
  if (Length < 0) Narrow.pop_back();
  return Narrow;
}

// The system's words for the last error, without the line break it ends them with.
std::string LastErrorText() {
  wchar_t* Buffer = nullptr;
  const DWORD Length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                          FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, GetLastError(), 0, reinterpret_cast<wchar_t*>(&Buffer), 0, nullptr);
  std::string Text = Length ? Utf8FromWide(Buffer, static_cast<int>(Length)) : "unknown error";
  LocalFree(Buffer);
  while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r' || Text.back() == ' ')) Text.pop_back();
  return Text;
}

} // namespace quor
