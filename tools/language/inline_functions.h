// The functions of the language that compile to several instructions instead of one machine call:
// min, max, floor, ceil, round, mod, sign, lerp.
#pragma once

#include "tools/language/code_emitter.h"

#include <string>
#include <vector>

namespace quor::tools {

struct TInlineFunction {
  const char* Name;
  int ArgumentCount;
  void (*Generate)(TCodeEmitter& Emitter, const std::vector<TCodeEmitter::TValueCode>& Arguments);
};

// The inline function with that name, or none.
const TInlineFunction* FindInlineFunction(const std::string& Name);
// Their names, in the order the documentation lists them.
std::vector<std::string> InlineFunctionNames();

} // namespace quor::tools
