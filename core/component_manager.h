// TQuorComponentManager: the class registry that maps the fixed class ids of project data to classes.
#pragma once

#include "core/class_ids.h"
#include "core/quor_component_list.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace quor {

using TComponentFactory = TQuorComponent* (*)(TQuorComponentList* OwnerList);

struct TQuorComponentInfo {
  std::int32_t ClassId = -1;
  std::string ClassName;  // "TModel"
  TComponentFactory Create = nullptr;
  std::type_index ClassRef = typeid(void);
  // Built on first use from an instance's DeclareProperties, then shared by every instance.
  mutable std::unique_ptr<TQuorPropertyList> Properties;

  // The class's descriptors; builds them from a temporary instance when none exist yet.
  const TQuorPropertyList& GetProperties() const;
};

class TQuorComponentManager {
public:
  template <class T>
  void Register(std::int32_t Id, const char* ClassName);

  // The entry for Id, or none when no class has that id (yet); a negative id or one at or above
  // the entry count is fatal ("QuorArrayList bad index").
  const TQuorComponentInfo* GetInfoById(std::int32_t Id) const;
  // The entry whose class is exactly the component's class, or none.
  const TQuorComponentInfo* GetInfo(const TQuorComponent& Component) const;
  const TQuorComponentInfo* GetInfo(const std::type_info& Type) const;
  const TQuorComponentInfo* FindByName(const std::string& ClassName) const;
  std::int32_t GetEntryCount() const { return Entries.GetCount(); }

private:
  // Everything of a registration that does not depend on the class, kept out of the template so
  // that each class's start-up code stays a single call.
  const TQuorComponentInfo& Register(std::int32_t Id, const char* ClassName, TComponentFactory Create,
                                     const std::type_info& Type);

  TQuorArrayList<TQuorComponentInfo> Entries;
  std::unordered_map<std::type_index, const TQuorComponentInfo*> ByClass;
};

// The one registry, created on first use and never destroyed.
TQuorComponentManager& ComponentManager();

// The registry entry of class T, set when T registers; none for a class that never does.
template <class T>
inline const TQuorComponentInfo* RegisteredInfo = nullptr;

// Creates a component with its class defaults, placed in OwnerList when one is given. The class
// entry comes with it, so that neither this nor anything later looks the class up by its type.
template <class T>
T* CreateComponent(TQuorComponentList* OwnerList) {
  T* Component = new T();
  Component->Info = RegisteredInfo<T>;
  Component->ApplyDefaults();
  if (OwnerList) OwnerList->AddComponent(Component);
  return Component;
}

template <class T>
void TQuorComponentManager::Register(std::int32_t Id, const char* ClassName) {
  RegisteredInfo<T> = &Register(
      Id, ClassName, [](TQuorComponentList* OwnerList) -> TQuorComponent* { return CreateComponent<T>(OwnerList); },
      typeid(T));
}

namespace detail {
struct TClassRegistration {
  template <class T>
  TClassRegistration(T*, std::int32_t Id, const char* ClassName) {
    ComponentManager().Register<T>(Id, ClassName);
  }
};
} // namespace detail

// Registers an engine class under its fixed id in core/class_ids.h at program start-up. Use once, in
// the class's .cpp file.
#define QUOR_REGISTER_CLASS(Class)                                                                  \
  static const ::quor::detail::TClassRegistration Class##Registration(static_cast<Class*>(nullptr), \
                                                                      ::quor::class_id::Class, #Class)

// Registers a class of a test or a benchmark under an id the engine leaves free.
#define QUOR_REGISTER_TEST_CLASS(Class, Id)                                                          \
  static_assert((Id) >= ::quor::class_id::FirstFree, #Class " takes an id the engine's classes keep"); \
  static const ::quor::detail::TClassRegistration Class##Registration(static_cast<Class*>(nullptr), Id, #Class)

} // namespace quor
