// The quor command run as users run it, in a temporary directory of its own.
#pragma once

#include "tests/support/child_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quor::test {

class ToolCommands : public ::testing::Test {
protected:
  // Runs quor with Arguments, split at spaces.
  TProgramResult Quor(const std::string& Arguments) const {
    std::vector<std::string> CommandLine = {QUOR_BUILD_DIR "/quor"};
    std::istringstream Words(Arguments);
    for (std::string Word; Words >> Word;) CommandLine.push_back(Word);
    return RunProgram(CommandLine);
  }
  TProgramResult Quor(const std::vector<std::string>& Arguments) const {
    std::vector<std::string> CommandLine = {QUOR_BUILD_DIR "/quor"};
    CommandLine.insert(CommandLine.end(), Arguments.begin(), Arguments.end());
    return RunProgram(CommandLine);
  }

  std::filesystem::path Write(const char* Name, const std::string& Text) const {
    const std::filesystem::path Path = File(Name);
    std::ofstream(Path, std::ios::binary) << Text;
    return Path;
  }
  std::filesystem::path File(const char* Name) const { return Directory.File(Name); }

  TTemporaryDirectory Directory;
};

} // namespace quor::test
