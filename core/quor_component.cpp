// Generic property access, change marking and deep copy of components.
#include "core/quor_component.h"

#include "core/component_children.h"
#include "core/component_manager.h"
#include "core/quor_component_list.h"

#include <cstring>
#include <vector>

namespace quor {

// Reads, writes and copies a component's fields through the descriptors of its class.
// GetProperties builds that descriptor list when a class is first asked for it, GetProperty and
// SetProperty move values between the caller and the storage the descriptor locates, and
// SetProperty finishes with Change, which marks the component and its owner list. Clone numbers a
// subtree through ObjectId, copies it recursively and then redirects the inner references. This
// works only while components outside the subtree carry id 0, which is why the ids are put back to
// 0 afterwards.
TQuorComponent::~TQuorComponent() {
  // A list being destroyed clears OwnerList before deleting its items, so this detaches only a
  // component that is freed on its own.
  if (OwnerList) OwnerList->RemoveComponent(this);
}

void TQuorComponent::DeclareProperties(TQuorPropertyList& List) {
  List.AddProperty<&TQuorComponent::ObjectId>("ObjectId", PropInteger);
}

const TQuorComponentInfo& TQuorComponent::GetInfo() const {
  if (!Info) {
    Info = ComponentManager().GetInfo(*this);
    if (!Info) ShowFatalError("Class " + ReadableClassName(typeid(*this)) + " is not registered");
  }
  return *Info;
}

const TQuorPropertyList& TQuorComponent::GetProperties() const {
  const TQuorComponentInfo& Entry = GetInfo();
  if (!Entry.Properties) {
    auto List = std::make_unique<TQuorPropertyList>();
    // One instance declares the list for its whole class, so DeclareProperties must not let the
    // descriptors depend on that instance's state.
    const_cast<TQuorComponent*>(this)->DeclareProperties(*List);
    Entry.Properties = std::move(List);
  }
  return *Entry.Properties;
}

void TQuorComponent::ApplyDefaults() {
  for (const TQuorProperty* Property : GetProperties()) {
    std::uint32_t FirstBits = 0;
    std::memcpy(&FirstBits, &Property->DefaultValue, sizeof(FirstBits));
    if (FirstBits != 0) SetProperty(*Property, Property->DefaultValue);
  }
}

void TQuorComponent::GetProperty(const TQuorProperty& Property, TPropertyValue& Value) const {
  void* const Storage = Property.Location(const_cast<TQuorComponent&>(*this));
  switch (Property.PropertyType) {
  case PropComponentList:
  // Value gets the address of the list inside the component, so adding to it changes the component
  // directly.
  case PropExpression: Value.ListValue = static_cast<TQuorComponentList*>(Storage); return;
  case PropComponent: Value.ComponentValue = static_cast<TOwnedComponent*>(Storage)->Get(); return;
  default:
    if (Property.PropertyType >= PropTypeCount) ShowFatalError("GetProperty no handler");
    std::memcpy(&Value, Storage, PropertyStorageSize(Property.PropertyType));
  }
}

void TQuorComponent::SetProperty(const TQuorProperty& Property, const TPropertyValue& Value) {
  void* const Storage = Property.Location(*this);
  switch (Property.PropertyType) {
  case PropComponentList:
  case PropExpression: break;  // the list lives in the component and is filled in place
  case PropComponent: static_cast<TOwnedComponent*>(Storage)->Reset(Value.ComponentValue); break;
  default:
    if (Property.PropertyType >= PropTypeCount) ShowFatalError("SetProperty no handler");
    std::memcpy(Storage, &Value, PropertyStorageSize(Property.PropertyType));
  }
  Change();
}

void* TQuorComponent::GetPropertyAddress(const TQuorProperty& Property, std::int32_t Index) const {
  auto* const Storage = static_cast<std::uint8_t*>(Property.Location(const_cast<TQuorComponent&>(*this)));
  // Cells are 4 bytes wide, so Index 2 gives an address 8 bytes in. The caller must keep Index
  // below the property's cell count.
  return Index > 0 ? Storage + 4 * Index : Storage;
}

std::string DescribeProperty(const TQuorProperty& Property, const TQuorComponent& Holder) {
  return std::string(Property.Name) + " of " + Holder.GetInfo().ClassName;
}

void TQuorComponent::Change() {
  Changed = true;
  if (!OwnerList) return;
  OwnerList->Changed = true;
  OwnerList->NoteItemChanged();
}

namespace {

class TSubtreeCopier {
public:
  TQuorComponent* CopyTree(TQuorComponent& Root) {
    IdMap.push_back(nullptr);  // id 0 means "outside the subtree"
    Number(Root);
    TQuorComponent* const Copy = CopyComponent(Root);
    // The slots still hold source pointers, and the id of each source leads to its copy. This
    // waits until all copies exist, since a reference may point to a component copied later, and
    // comes before the ids are cleared.
    for (TQuorComponent** Slot : Fixups) *Slot = IdMap[static_cast<std::size_t>((*Slot)->ObjectId)];
    for (std::int32_t* Id : IdSlots) *Id = 0;
    return Copy;
  }

private:
  void Number(TQuorComponent& Source) {
    // Entry 0 is taken, so the root gets 1 and the first child visited 2; the id is the index of
    // the component's copy in IdMap.
    Source.ObjectId = static_cast<std::int32_t>(IdMap.size());
    IdMap.push_back(nullptr);
    IdSlots.push_back(&Source.ObjectId);
    ForEachChild(Source, true, [this](TQuorComponent& Child) { Number(Child); });
  }

  TQuorComponent* CopyComponent(TQuorComponent& Source) {
    TQuorComponent* const Dup = Source.GetInfo().Create(nullptr);
    IdMap[static_cast<std::size_t>(Source.ObjectId)] = Dup;
    for (const TQuorProperty* Property : Source.GetProperties()) {
      if (Property->RuntimeOnly) continue;
      TPropertyValue Value;
      Source.GetProperty(*Property, Value);
      switch (Property->PropertyType) {
      case PropComponentList:
      case PropExpression: {
        TPropertyValue Target;
        Dup->GetProperty(*Property, Target);
        for (TQuorComponent* Child : *Value.ListValue) Target.ListValue->AddComponent(CopyComponent(*Child));
        break;
      }
      case PropComponent:
        // Passing the source pointer on would make two components own one child.
        if (Value.ComponentValue) Value.ComponentValue = CopyComponent(*Value.ComponentValue);
        Dup->SetProperty(*Property, Value);
        break;
      case PropComponentRef:
        Dup->SetProperty(*Property, Value);
        if (Value.ComponentValue && Value.ComponentValue->ObjectId != 0)
          Fixups.push_back(static_cast<TQuorComponent**>(Property->Location(*Dup)));
        break;
      case PropPropertyRef:
        Dup->SetProperty(*Property, Value);
        if (Value.PropertyRefValue.Component && Value.PropertyRefValue.Component->ObjectId != 0)
          Fixups.push_back(&static_cast<TPropertyRef*>(Property->Location(*Dup))->Component);
        break;
      default: Dup->SetProperty(*Property, Value);
      }
    }
    // ObjectId is itself a property, so the loop above has copied the source's temporary number.
    Dup->ObjectId = 0;
    return Dup;
  }

  std::vector<TQuorComponent*> IdMap;
  std::vector<std::int32_t*> IdSlots;
  std::vector<TQuorComponent**> Fixups;
};

} // namespace

TQuorComponent* TQuorComponent::Clone() { return TSubtreeCopier().CopyTree(*this); }

} // namespace quor
