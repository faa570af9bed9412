// Telling text projects, packed games and raw project data apart.
#include "tools/project_input.h"

#include "core/project_reader.h"
#include "platform/fatal_error.h"
#include "platform/files.h"
#include "tools/xml_project_reader.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quor::tools {
namespace {

bool IsExecutable(const std::vector<std::uint8_t>& File) {
  constexpr std::array<std::uint8_t, 4> ElfMagic{0x7f, 'E', 'L', 'F'};
  return File.size() >= ElfMagic.size() && std::equal(ElfMagic.begin(), ElfMagic.end(), File.begin());
}

// Text projects start with markup (after white space); project data starts with a class id.
bool IsText(const std::vector<std::uint8_t>& File) {
  const auto First = std::find_if_not(File.begin(), File.end(), [](std::uint8_t Byte) { return std::isspace(Byte); });
  return First != File.end() && *First == '<';
}

} // namespace

TTextProject LoadProjectFile(const std::string& Path) {
  const std::vector<std::uint8_t> File = ReadWholeFile(Path);
  if (IsText(File)) return ReadTextProject(TSourceFile(Path, std::string(File.begin(), File.end())));
  if (!IsExecutable(File)) return {ReadProjectData(File.data(), File.size()), {}};
  if (!HasAppendedProject(File)) ShowFatalError(Path + " is a program with no project appended");
  return {ReadPackedProject(File), {}};
}

} // namespace quor::tools
