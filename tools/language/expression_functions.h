// The function table of the expression language: the names of the machine's function kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tools {

struct TExpressionFunction {
  const char* Name;
  std::uint8_t Kind;

  // As the machine's function table has it.
  int ArgumentCount() const;
};

// The function with that name, or none.
const TExpressionFunction* FindFunctionByName(const std::string& Name);
// The names of the machine's functions, in kind order.
std::vector<std::string> MachineFunctionNames();
// The function with that machine kind, or none.
const TExpressionFunction* FindFunctionByKind(std::uint8_t Kind);

} // namespace quor::tools
