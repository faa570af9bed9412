// The class registry and the per-class descriptor cache.
#include "core/component_manager.h"

namespace quor {

// Registers classes and finds them by id, by exact type or by name. Registration runs during
// static initialisation, in no fixed order across source files, so the registry is created by
// whichever call comes first. It is never destroyed, which keeps it usable during program exit.
TQuorComponentManager& ComponentManager() {
  static TQuorComponentManager* const Manager = new TQuorComponentManager();
  return *Manager;
}

const TQuorPropertyList& TQuorComponentInfo::GetProperties() const {
  if (!Properties) {
    // The temporary exists only to get the list built; the class entry owns the list, so the
    // reference outlives the instance.
    const std::unique_ptr<TQuorComponent> Instance(Create(nullptr));
    return Instance->GetProperties();
  }
  return *Properties;
}

const TQuorComponentInfo& TQuorComponentManager::Register(std::int32_t Id, const char* ClassName,
                                                          TComponentFactory Create, const std::type_info& Type) {
  if (Id < 0) ShowFatalError(std::string("Class ") + ClassName + " has a negative id");
  while (Entries.GetCount() <= Id) Entries.Add(nullptr);
  // Ids may arrive in any order: registering 3 first leaves 0 to 2 as null gaps for later classes
  // to fill.
  if (Entries.Get(Id)) ShowFatalError("Class id " + std::to_string(Id) + " registered twice");
  auto Entry = std::make_unique<TQuorComponentInfo>();
  Entry->ClassId = Id;
  Entry->ClassName = ClassName;
  Entry->Create = Create;
  Entry->ClassRef = Type;
  ByClass[Entry->ClassRef] = Entry.get();
  Entries.Put(Id, Entry.get());
  // The entry is deliberately left allocated, because RegisteredInfo and each component's Info
  // keep pointing at it.
  return *Entry.release();
}

const TQuorComponentInfo* TQuorComponentManager::GetInfoById(std::int32_t Id) const { return Entries.Get(Id); }

const TQuorComponentInfo* TQuorComponentManager::GetInfo(const TQuorComponent& Component) const {
  return GetInfo(typeid(Component));
}

const TQuorComponentInfo* TQuorComponentManager::GetInfo(const std::type_info& Type) const {
  const auto Found = ByClass.find(Type);
  return Found == ByClass.end() ? nullptr : Found->second;
}

const TQuorComponentInfo* TQuorComponentManager::FindByName(const std::string& ClassName) const {
  // A linear search that has to skip the null gaps between ids.
  for (const TQuorComponentInfo* Entry : Entries)
    if (Entry && Entry->ClassName == ClassName) return Entry;
  return nullptr;
}

} // namespace quor
