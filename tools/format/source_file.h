// TSourceFile: the text of one authoring input with file:line:column locations for its errors.
#pragma once

#include <cstddef>
#include <string>

namespace quor::tools {

class TSourceFile {
public:
  TSourceFile(std::string Path, std::string Text) : Path(std::move(Path)), Text(std::move(Text)) {}
  // Reads a whole file; one that cannot be read is fatal.
  static TSourceFile Load(const std::string& Path);

  const std::string& GetPath() const { return Path; }
  const std::string& GetText() const { return Text; }
  // "path:line:column" of a byte offset into the text (lines and columns count from 1).
  std::string Locate(std::size_t Offset) const;
  // Ends in a fatal error "path:line:column: Message".
  [[noreturn]] void Fail(std::size_t Offset, const std::string& Message) const;

private:
  std::string Path;
  std::string Text;
};

} // namespace quor::tools
