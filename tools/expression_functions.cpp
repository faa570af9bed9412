// One entry per function kind of the machine, in kind order.
#include "tools/expression_functions.h"

#include <iterator>

namespace quor::tools {
namespace {

// Looks up the expression language's functions by name or by kind in one constant table. The
// second field of each entry equals its position, so a kind indexes directly: kind 6 is atan2.
// Keep that order when adding entries; unknown names and kinds give null.
constexpr TExpressionFunction Functions[] = {
    {"sin", 0, 1},    {"sqrt", 1, 1},   {"cos", 2, 1},   {"abs", 3, 1},   {"rnd", 4, 0},
    {"random", 5, 2}, {"atan2", 6, 2},  {"noise2", 7, 2}, {"noise3", 8, 3}, {"frac", 9, 1},
    {"exp", 10, 1},   {"clamp", 11, 3}, {"tan", 12, 1},   {"pow", 13, 2},
};

} // namespace

const TExpressionFunction* FindFunctionByName(const std::string& Name) {
  for (const TExpressionFunction& Function : Functions)
    if (Name == Function.Name) return &Function;
  return nullptr;
}

const TExpressionFunction* FindFunctionByKind(std::uint8_t Kind) {
  return Kind < std::size(Functions) ? &Functions[Kind] : nullptr;
}

} // namespace quor::tools
