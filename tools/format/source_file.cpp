// Locating offsets of authoring inputs as file:line:column.
#include "tools/format/source_file.h"

#include "platform/fatal_error.h"
#include "platform/platform.h"

namespace quor::tools {

// Keeps the bytes of one input unchanged and turns offsets into them into path:line:column for
// error messages.
TSourceFile TSourceFile::Load(const std::string& Path) {
  const std::vector<std::uint8_t> Bytes = Platform().ReadWholeFile(Path);
  return TSourceFile(Path, std::string(Bytes.begin(), Bytes.end()));
}

std::string TSourceFile::Locate(std::size_t Offset) const {
  // An offset past the end is reported as the end of the text.
  if (Offset > Text.size()) Offset = Text.size();
  std::size_t Line = 1;
  std::size_t LineStart = 0;
  for (std::size_t I = 0; I < Offset; ++I)
    if (Text[I] == '\n') {
      ++Line;
      LineStart = I + 1;
    }
  return Path + ":" + std::to_string(Line) + ":" + std::to_string(Offset - LineStart + 1);
}

void TSourceFile::Fail(std::size_t Offset, const std::string& Message) const {
  ShowFatalError(Locate(Offset) + ": " + Message);
}

} // namespace quor::tools
