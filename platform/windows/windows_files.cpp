// Whole-file reading and the running program's own path on Win32 (paths UTF-8 inside, UTF-16 at the API).
#include "platform/windows/windows_platform.h"

#include "platform/fatal_error.h"

#include <limits>

namespace quor {
namespace {

class TFileHandle {
public:
  explicit TFileHandle(HANDLE Handle) : Handle(Handle) {}
  ~TFileHandle() {
    if (Handle != INVALID_HANDLE_VALUE) CloseHandle(Handle);
  }
  TFileHandle(const TFileHandle&) = delete;
  TFileHandle& operator=(const TFileHandle&) = delete;
  HANDLE Get() const { return Handle; }

private:
  HANDLE Handle;
};

} // namespace

std::vector<std::uint8_t> TWindowsPlatform::ReadWholeFile(const std::string& Path) const {
  // Shared for reading: the running program's own file is open for execution already.
  const TFileHandle File(CreateFileW(WideFromUtf8(Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (File.Get() == INVALID_HANDLE_VALUE) ShowFatalError("Unable to open " + Path + ": " + LastErrorText());
  LARGE_INTEGER Size{};
  if (!GetFileSizeEx(File.Get(), &Size) || Size.QuadPart < 0 ||
      static_cast<unsigned long long>(Size.QuadPart) > std::numeric_limits<std::size_t>::max() / 2)
    ShowFatalError("Unable to read " + Path + ": " + LastErrorText());
  std::vector<std::uint8_t> Buffer(static_cast<std::size_t>(Size.QuadPart));
  std::size_t Done = 0;
  while (Done < Buffer.size()) {
    const std::size_t Left = Buffer.size() - Done;
    const DWORD Chunk = Left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Left);
    DWORD Read = 0;
    if (!ReadFile(File.Get(), Buffer.data() + Done, Chunk, &Read, nullptr) || Read == 0)
      ShowFatalError("Unable to read " + Path + ": " + LastErrorText());
    Done += Read;
  }
  return Buffer;
}

std::string TWindowsPlatform::ExecutablePath() const {
  // However long: the buffer grows until the whole path fits.
  std::wstring Path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    if (Length == 0) ShowFatalError("Unable to find the running program's file: " + LastErrorText());
    if (Length < Path.size()) return Utf8FromWide(Path.data(), static_cast<int>(Length));
    Path.resize(Path.size() * 2);
  }
}

} // namespace quor
