// Telling packed games from raw project data.
#include "tools/format/project_input.h"

#include "core/project_reader.h"
#include "platform/fatal_error.h"
#include "platform/pe_image.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>

namespace quor::tools {

std::unique_ptr<TQuorComponent> LoadProjectFile(const std::string& Path) {
  const std::vector<std::uint8_t> File = Platform().ReadWholeFile(Path);
  // Whatever is not a program is taken as raw project data, so a file of some other kind is left
  // for ReadProjectData to deal with.
  if (!IsExecutable(File)) return ReadProjectData(File.data(), File.size());
  // Asking first gives a player without a project a message that names its path.
  if (!HasAppendedProject(File)) ShowFatalError(Path + " is a program with no project appended");
  return ReadPackedProject(File);
}

bool IsExecutable(const std::vector<std::uint8_t>& File) {
  constexpr std::array<std::uint8_t, 4> ElfMagic{0x7f, 'E', 'L', 'F'};
  // The size is compared first because std::equal reads four bytes from File whatever its length;
  // a shorter or empty file goes on to the PE test.
  return (File.size() >= ElfMagic.size() && std::equal(ElfMagic.begin(), ElfMagic.end(), File.begin())) ||
         IsPeImage(File);
}

} // namespace quor::tools
