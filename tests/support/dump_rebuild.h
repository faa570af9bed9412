// Dumping a data block as text and building the dump again: what every round-trip test compares.
#pragma once

#include "core/project_reader.h"
#include "core/project_writer.h"
#include "tools/format/xml_project_reader.h"
#include "tools/format/xml_project_writer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quor::test {

// The data block rebuilt from the dump of Data; Text receives the dump.
inline std::vector<std::uint8_t> RebuildFromDump(const std::vector<std::uint8_t>& Data, std::string& Text) {
  const auto Tree = ReadProjectData(Data.data(), Data.size());
  Text = tools::WriteTextProject(*Tree);
  const auto Rebuilt = tools::ReadTextProject(tools::TSourceFile("dump.xml", Text));
  return WriteProjectData(*Rebuilt.Root);
}

} // namespace quor::test
