// Output files on Win32: written beside their target under a temporary name, then moved over it.
#include "platform/fatal_error.h"
#include "platform/output_file.h"
#include "platform/windows/win32.h"

namespace quor {
namespace {

[[noreturn]] void FailToWrite(const std::string& Path) { ShowFatalError("cannot write " + Path + ": " + LastErrorText()); }

bool WriteAll(HANDLE File, const std::vector<std::uint8_t>& Bytes) {
  std::size_t Written = 0;
  while (Written < Bytes.size()) {
    const std::size_t Left = Bytes.size() - Written;
    const DWORD Chunk = Left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(Left);
    DWORD Count = 0;
    if (!WriteFile(File, Bytes.data() + Written, Chunk, &Count, nullptr) || Count == 0) return false;
    Written += Count;
  }
  return true;
}

// The volume and file index that identify a file however its path is spelt; none when it does not open.
bool IdentifyFile(const std::string& Path, BY_HANDLE_FILE_INFORMATION& Information) {
  const HANDLE File = CreateFileW(WideFromUtf8(Path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (File == INVALID_HANDLE_VALUE) return false;
  const bool Known = GetFileInformationByHandle(File, &Information);
  CloseHandle(File);
  return Known;
}

} // namespace

// Windows files carry no executable mode: the name's extension makes a program.
void WriteOutputFile(const std::string& Path, const std::vector<std::uint8_t>& Bytes, bool) {
  const std::wstring Target = WideFromUtf8(Path);
  const std::wstring Temporary = Target + L".partial";
  const HANDLE File = CreateFileW(Temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) FailToWrite(Path);
  const bool Complete = WriteAll(File, Bytes);
  const DWORD Error = GetLastError();
  if (CloseHandle(File) && Complete && MoveFileExW(Temporary.c_str(), Target.c_str(), MOVEFILE_REPLACE_EXISTING)) return;
  if (!Complete) SetLastError(Error);
  const DWORD Failure = GetLastError();
  DeleteFileW(Temporary.c_str());
  SetLastError(Failure);
  FailToWrite(Path);
}

void RefuseOutputOverInput(const std::string& Output, const std::string& Input) {
  BY_HANDLE_FILE_INFORMATION OutputFile{}, InputFile{};
  if (!IdentifyFile(Output, OutputFile) || !IdentifyFile(Input, InputFile)) return;
  if (OutputFile.dwVolumeSerialNumber == InputFile.dwVolumeSerialNumber &&
      OutputFile.nFileIndexHigh == InputFile.nFileIndexHigh && OutputFile.nFileIndexLow == InputFile.nFileIndexLow)
    ShowFatalError("cannot write " + Output + ": it is the input " + Input + " itself (nothing written)");
}

} // namespace quor
