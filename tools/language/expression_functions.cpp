// One entry per function kind of the machine, in kind order.
#include "tools/language/expression_functions.h"

#include "expr/exp_func_call.h"

#include <iterator>

namespace quor::tools {
namespace {

constexpr TExpressionFunction Functions[] = {
    {"sin", FuncSin, 1},       {"sqrt", FuncSqrt, 1},     {"cos", FuncCos, 1},     {"abs", FuncAbs, 1},
    {"rnd", FuncRnd, 0},       {"random", FuncRandom, 2}, {"atan2", FuncAtan2, 2}, {"noise2", FuncNoise2, 2},
    {"noise3", FuncNoise3, 3}, {"frac", FuncFrac, 1},     {"exp", FuncExp, 1},     {"clamp", FuncClamp, 3},
    {"tan", FuncTan, 1},       {"pow", FuncPow, 2},
};

} // namespace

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
  return Kind < std::size(Functions) ? &Functions[Kind] : nullptr;
}

} // namespace quor::tools
