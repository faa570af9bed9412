// Choosing names of components by what they are.
#include "tools/language/component_names.h"

namespace quor::tools {

std::vector<std::string> NamesWhere(const TComponentNames& Names, const std::function<bool(const TQuorComponent&)>& Fits) {
  std::vector<std::string> Chosen;
  for (const auto& [Name, Component] : Names)
    if (Fits(*Component)) Chosen.push_back(Name);
  return Chosen;
}

} // namespace quor::tools
