// Test helper: the warnings quor check gives for a text project.
#pragma once

#include "tests/support/fatal_error_capture.h"
#include "tools/format/xml_project_reader.h"

#include <string>
#include <vector>

namespace quor::test {

class ProjectWarningsTest : public ThrowingFatalErrors {
protected:
  static std::vector<std::string> WarningsOf(const std::string& Xml) {
    return tools::ReadTextProject(tools::TSourceFile("game.xml", Xml)).Warnings;
  }
};

} // namespace quor::test
