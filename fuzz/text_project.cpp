// Fuzz target: any text as a text project ends in a tree or a located fatal error, never a crash or leak;
// a tree that reads builds to the same data as its dump does.
#include "core/project_writer.h"
#include "platform/fatal_error.h"
#include "tools/format/xml_project_reader.h"
#include "tools/format/xml_project_writer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quor::ThrowOnFatalError(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  try {
    const auto Project = quor::tools::ReadTextProject(
        quor::tools::TSourceFile("fuzz.xml", std::string(reinterpret_cast<const char*>(Data), Size)));
    const std::vector<std::uint8_t> Built = quor::WriteProjectData(*Project.Root);
    const std::string Dump = quor::tools::WriteTextProject(*Project.Root);
    const auto Again = quor::tools::ReadTextProject(quor::tools::TSourceFile("dump.xml", Dump));
    if (quor::WriteProjectData(*Again.Root) != Built) __builtin_trap();
  } catch (const quor::TQuorFatalError&) {
  }
  return 0;
}
