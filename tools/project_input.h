// Reading a project given on the command line: a text project, a packed game or a raw data block.
#pragma once

#include "tools/text_project.h"

#include <string>

namespace quor::tools {

// The project in the file at Path: a text project (with the names of its components), the
// project appended to a packed game, or a whole file of project data (both without names).
// A player with nothing appended, damaged data or a wrong text is fatal.
TTextProject LoadProjectFile(const std::string& Path);

} // namespace quor::tools
