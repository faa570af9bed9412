// quor-player.exe: runs the project appended to its own file, or a test run of it (options starting with --).
#include "app/program_entry.h"
#include "platform/windows/win32.h"
#include "tools/programs/player/windows/test_run.h"

#include <string>
#include <vector>

int wmain(int ArgumentCount, wchar_t** WideArguments) {
  std::vector<std::string> Arguments;
  for (int I = 0; I < ArgumentCount; ++I) Arguments.push_back(quor::Utf8FromWide(WideArguments[I]));
  if (quor::tools::IsTestRun(Arguments)) return quor::tools::RunTest(Arguments);
  std::vector<const char*> Pointers;
  for (const std::string& Argument : Arguments) Pointers.push_back(Argument.c_str());
  return quor::RunPlayer(ArgumentCount, Pointers.data(), quor::WindowsBuildCommand);
}
