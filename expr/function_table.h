// The function table of expression code: how many arguments each function kind takes and what it computes.
#pragma once

#include <cstdint>

namespace quor {

struct TFunctionEntry {
  std::uint8_t Arity;
  // Arguments in the order they were pushed; the result rounded to a 32-bit float.
  float (*Compute)(const float* Arguments);
};
constexpr std::uint8_t MaxArity = 3;

// Kinds outside the table take no argument and give 0.
TFunctionEntry FunctionOfKind(std::uint8_t Kind);

} // namespace quor
