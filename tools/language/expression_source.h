// TExpressionSource: expression code as written, with the way to locate its errors in the input.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quor::tools {

struct TExpressionSource {
  std::string_view Text;
  // "file:line:column" of an offset into Text.
  std::function<std::string(std::size_t Offset)> Locate;

  // Ends in a fatal error "file:line:column: Message".
  [[noreturn]] void Fail(std::size_t Offset, const std::string& Message) const;
  // The fatal error for code that compiles to more instructions than a code list holds.
  [[noreturn]] void FailTooManyInstructions(std::size_t Offset) const;
};

} // namespace quor::tools
