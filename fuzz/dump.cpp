// Fuzz target: any project data that reads dumps as text that builds back to the data the tree writes.
#include "core/project_reader.h"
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
  std::unique_ptr<quor::TQuorComponent> Tree;
  std::vector<std::uint8_t> Written;
  try {
    Tree = quor::ReadProjectData(Data, Size);
    Written = quor::WriteProjectData(*Tree);
  } catch (const quor::TQuorFatalError&) {
    return 0;  // not a project, or one the writer refuses
  }
  try {
    const std::string Text = quor::tools::WriteTextProject(*Tree);
    const auto Again = quor::tools::ReadTextProject(quor::tools::TSourceFile("dump.xml", Text));
    if (quor::WriteProjectData(*Again.Root) != Written) __builtin_trap();
  } catch (const quor::TQuorFatalError&) {
    // Only data the text cannot express fails here: a root that is no parent component, or a
    // property reference without a component or property.
  }
  return 0;
}
