// TQuorComponent: the base of every persisted class, with generic property access and deep copy.
#pragma once

#include "core/property_types.h"
#include "core/quor_property.h"

#include <cstdint>

namespace quor {

class TCommand;
class TExpBase;
class TQuorComponentList;
struct TQuorComponentInfo;

// Creates a component with its class defaults (component_manager.h).
template <class T>
T* CreateComponent(TQuorComponentList* OwnerList = nullptr);

class TQuorComponent {
public:
  virtual ~TQuorComponent();
  TQuorComponent(const TQuorComponent&) = delete;
  TQuorComponent& operator=(const TQuorComponent&) = delete;

  // Appends the class's descriptors; a derived class calls its base's first.
  virtual void DeclareProperties(TQuorPropertyList& List);
  // The per-frame operation; nothing in the base.
  virtual void Update() {}
  // Commands answer themselves, so running a list needs no type test.
  virtual TCommand* AsCommand() { return nullptr; }
  // Expression code answers itself too, so running a code list needs no type test either.
  virtual TExpBase* AsCode() { return nullptr; }
  // Whether running this component (its Execute, or its Update in a list) changes no model but the
  // current one and those it spawns or removes, apart from what the lists it runs do. Unknown for
  // most classes, so false: code and animators write any property they refer to.
  virtual bool KeepsToCurrentModel() const { return false; }
  // Code or an animator is about to store straight into cells of Property (such stores mark
  // nothing changed); a model learns here that its position may change outside its own movement.
  virtual void NoteDirectStore(const TQuorProperty& Property) { static_cast<void>(Property); }

  // The registry entry of this component's exact class (fatal when unregistered).
  const TQuorComponentInfo& GetInfo() const;
  // The class's shared descriptor list.
  const TQuorPropertyList& GetProperties() const;

  void GetProperty(const TQuorProperty& Property, TPropertyValue& Value) const;
  // Stores Value, then Change.
  void SetProperty(const TQuorProperty& Property, const TPropertyValue& Value);
  // Address of 32-bit cell Index of the property's storage (the start for Index <= 0).
  void* GetPropertyAddress(const TQuorProperty& Property, std::int32_t Index) const;
  // Marks this component and its owner list changed, and revises the owner list.
  void Change();
  // A new, ownerless deep copy of this component and its subtree: references inside the subtree
  // point to the copies, references that leave it are kept.
  TQuorComponent* Clone();

  // Applies the class defaults through SetProperty; run once by CreateComponent.
  void ApplyDefaults();

  std::int32_t ObjectId = 0;
  bool Changed = false;
  TQuorComponentList* OwnerList = nullptr;

protected:
  TQuorComponent() = default;

private:
  // Known from the start when CreateComponent made the component, found by its type otherwise.
  mutable const TQuorComponentInfo* Info = nullptr;
  template <class T>
  friend T* CreateComponent(TQuorComponentList* OwnerList);
};

// How messages name a component's property: "Position of TModel".
std::string DescribeProperty(const TQuorProperty& Property, const TQuorComponent& Holder);

} // namespace quor
