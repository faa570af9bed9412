// Conversion between instructions and code components.
#include "tools/code_components.h"

#include "platform/fatal_error.h"

namespace quor::tools {

void AppendCodeComponents(const TCode& Code, TQuorComponentList&) {
  if (!Code.empty()) ShowFatalError("expression code cannot be stored yet");
}

std::optional<TCode> ReadCodeComponents(const TQuorComponentList& List) {
  if (List.GetCount() == 0) return TCode();
  return std::nullopt;
}

} // namespace quor::tools
