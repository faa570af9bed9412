// Fuzz target: any bytes as a project data block end in a tree or a clear fatal error, never a crash or leak.
#include "core/project_reader.h"
#include "platform/fatal_error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quor::ThrowOnFatalError(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  try {
    quor::ReadProjectData(Data, Size);
  } catch (const quor::TQuorFatalError&) {
  }
  return 0;
}
