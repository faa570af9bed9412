// Turning the machine's code back into the expression language.
#pragma once

#include "tools/language/code_instruction.h"

#include <map>
#include <optional>
#include <string>

namespace quor {
class TQuorComponent;
}

namespace quor::tools {

// How code names the components it reads and writes: This (the code's owner) is "this", the
// others go by their names.
struct TCodeNaming {
  const TQuorComponent* This = nullptr;
  std::map<const TQuorComponent*, std::string> Names;
};

// Source for code laid out the way the compiler lays it out; none for code of another shape
// (or one that names a component without a name). Callers compile the source again to make sure
// it gives back the same code.
std::optional<std::string> DecompileExpression(const TCode& Code, const TCodeNaming& Naming);

} // namespace quor::tools
