// Reading a project given on the command line: a packed game or a raw data block.
#pragma once

#include "core/quor_component.h"

#include <memory>
#include <string>
#include <vector>

namespace quor::tools {

// The project in the file at Path: the one appended to a packed game, or a whole file of
// project data. A player with nothing appended, or damaged data, is fatal.
std::unique_ptr<TQuorComponent> LoadProjectFile(const std::string& Path);

// Whether File's contents are a program (a Linux ELF file or a Windows PE image), such as a player.
bool IsExecutable(const std::vector<std::uint8_t>& File);

} // namespace quor::tools
