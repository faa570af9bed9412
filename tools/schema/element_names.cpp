// Mapping between class names and element names.
#include "tools/schema/element_names.h"

#include "core/component_manager.h"

namespace quor::tools {

// Derives element names by cutting prefixes off class names, and finds a class by deriving each
// registered name again and comparing, so no separate mapping has to be kept in step.
std::string ElementNameOf(const std::string& ClassName) {
  std::string Name = ClassName;
  // T must go first for Quor to be at the front; the size checks leave "T" or "TQuor" with a
  // non-empty name.
  if (Name.size() > 1 && Name[0] == 'T') Name.erase(0, 1);
  if (Name.size() > 4 && Name.compare(0, 4, "Quor") == 0) Name.erase(0, 4);
  return Name;
}

std::vector<std::string> AllElementNames() {
  const TQuorComponentManager& Manager = ComponentManager();
  std::vector<std::string> Names;
  for (std::int32_t Id = 0; Id < Manager.GetEntryCount(); ++Id)
    if (const TQuorComponentInfo* Info = Manager.GetInfoById(Id)) Names.push_back(ElementNameOf(Info->ClassName));
  return Names;
}

const TQuorComponentInfo* FindClassByElementName(const std::string& ElementName) {
  const TQuorComponentManager& Manager = ComponentManager();
  for (std::int32_t Id = 0; Id < Manager.GetEntryCount(); ++Id) {
    const TQuorComponentInfo* Info = Manager.GetInfoById(Id);
    // The comparison is exact, and the lowest id wins if two classes share an element name.
    if (Info && ElementNameOf(Info->ClassName) == ElementName) return Info;
  }
  return nullptr;
}

} // namespace quor::tools
