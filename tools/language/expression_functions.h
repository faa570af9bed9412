// The function table of the expression language: names, argument counts and machine kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quor::tools {

struct TExpressionFunction {
  const char* Name;
  std::uint8_t Kind;
  int ArgumentCount;
};

// The function with that name, or none.
const TExpressionFunction* FindFunctionByName(const std::string& Name);
// The names of the machine's functions, in kind order.
std::vector<std::string> MachineFunctionNames();
// The function with that machine kind, or none.
const TExpressionFunction* FindFunctionByKind(std::uint8_t Kind);

} // namespace quor::tools
