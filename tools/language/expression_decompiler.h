// Turning the machine's code back into the expression language.
#pragma once

#include "tools/language/code_instruction.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace quor {
class TQuorComponent;
}

namespace quor::tools {

// How code names the components it reads and writes: This (the code's owner) is "this", the
// others go by their names. Locals are variables to write as the code's local variables, by
// their names in Names.
struct TCodeNaming {
  const TQuorComponent* This = nullptr;
  std::map<const TQuorComponent*, std::string> Names;
  std::set<const TQuorComponent*> Locals;
};

// Source for code laid out the way the compiler lays it out; none for code of another shape
// (or one that names a component without a name, or a local it cannot declare). Callers compile
// the source again to make sure it gives back the same code.
std::optional<std::string> DecompileExpression(const TCode& Code, const TCodeNaming& Naming);

} // namespace quor::tools
