// One entry per function kind of the machine, in kind order.
#include "tools/language/expression_functions.h"

#include "expr/exp_func_call.h"
#include "expr/function_table.h"

#include <iterator>

namespace quor::tools {
namespace {

// Translates between the expression language's function names and the machine's kind numbers
// through one fixed table. A name is found by a linear search, while a kind is used directly as an
// index, so each row must stand at the position equal to its kind's value. Lookups return pointers
// into this static table, which callers do not free.
constexpr TExpressionFunction Functions[] = {
    {"sin", FuncSin},       {"sqrt", FuncSqrt},     {"cos", FuncCos},     {"abs", FuncAbs},
    {"rnd", FuncRnd},       {"random", FuncRandom}, {"atan2", FuncAtan2}, {"noise2", FuncNoise2},
    {"noise3", FuncNoise3}, {"frac", FuncFrac},     {"exp", FuncExp},     {"clamp", FuncClamp},
    {"tan", FuncTan},       {"pow", FuncPow},
};

} // namespace

int TExpressionFunction::ArgumentCount() const { return FunctionOfKind(Kind).Arity; }

const TExpressionFunction* FindFunctionByName(const std::string& Name) {
  for (const TExpressionFunction& Function : Functions)
    if (Name == Function.Name) return &Function;
  return nullptr;
}

std::vector<std::string> MachineFunctionNames() {
  std::vector<std::string> Names;
  for (const TExpressionFunction& Function : Functions) Names.push_back(Function.Name);
  return Names;
}

const TExpressionFunction* FindFunctionByKind(std::uint8_t Kind) {
  // With 14 rows, kind 13 gives the last one and 14 gives nullptr.
  return Kind < std::size(Functions) ? &Functions[Kind] : nullptr;
}

} // namespace quor::tools
