// TQuorProperty and TQuorPropertyList: the typed, ordered descriptors of a class's persisted fields.
#pragma once

#include "core/owned_component.h"
#include "core/property_types.h"
#include "core/quor_array_list.h"

#include <string>
#include <type_traits>
#include <typeinfo>

namespace quor {

// Where a property's value lives: a member of the component, or a fixed global
// location that every instance shares (the audio mixer's settings).
using TPropertyLocator = void* (*)(TQuorComponent& Component);
// Which components a reference (or a list's element) may name.
using TComponentClassTest = bool (*)(const TQuorComponent& Component);

struct TQuorProperty {
  const char* Name = nullptr;
  TPropertyValue DefaultValue;
  bool RuntimeOnly = false;
  TPropertyType PropertyType = PropFloat;
  std::uint8_t PropId = 0;
  TPropertyLocator Location = nullptr;
  // References and lists: the class their components must derive from; none accepts any.
  TComponentClassTest AcceptsClass = nullptr;
  std::string AcceptedClassName;
  // Properties bound to shared storage: the value that storage holds at program start. Writers
  // compare against it, since a new component reads the shared storage as it is now.
  const void* StartValue = nullptr;

  bool Accepts(const TQuorComponent& Component) const { return !AcceptsClass || AcceptsClass(Component); }

  // Declaration helpers, used on LastProperty() inside DeclareProperties.
  TQuorProperty& Default(float Value);
  TQuorProperty& Default(const TVector3& Value);
  TQuorProperty& Default(const TColor4& Value);
  TQuorProperty& Default(const TRect4& Value);
  TQuorProperty& DefaultInteger(std::int32_t Value);
  TQuorProperty& DefaultByte(std::uint8_t Value);
  // A boolean default of true is stored as 255.
  TQuorProperty& DefaultTrue();
  TQuorProperty& Runtime();
  // Lists only: every element must derive from T.
  template <class T>
  TQuorProperty& ElementsOf();
};

std::string ReadableClassName(const std::type_info& Type);

template <class T>
bool IsInstanceOf(const TQuorComponent& Component) {
  return dynamic_cast<const T*>(&Component) != nullptr;
}

template <class T>
TQuorProperty& TQuorProperty::ElementsOf() {
  AcceptsClass = &IsInstanceOf<T>;
  AcceptedClassName = ReadableClassName(typeid(T));
  return *this;
}

namespace detail {
template <typename M>
struct MemberPointerTraits;
template <typename C, typename V>
struct MemberPointerTraits<V C::*> {
  using Class = C;
  using Value = V;
};

template <auto Member>
void* LocateMember(TQuorComponent& Component) {
  using Class = typename MemberPointerTraits<decltype(Member)>::Class;
  return &(static_cast<Class&>(Component).*Member);
}

template <auto* Global>
void* LocateGlobal(TQuorComponent&) {
  return Global;
}

// Whether storage of C++ type V can hold a value of property type Type.
template <typename V>
constexpr bool StorageFits(TPropertyType Type) {
  switch (Type) {
  case PropFloat:
  case PropScalar: return std::is_same_v<V, float>;
  case PropRect: return std::is_same_v<V, TRect4>;
  case PropColor: return std::is_same_v<V, TColor4>;
  case PropString: return std::is_same_v<V, const char*>;
  case PropComponentRef:
    return std::is_pointer_v<V> && std::is_base_of_v<TQuorComponent, std::remove_pointer_t<V>>;
  case PropInteger: return std::is_same_v<V, std::int32_t>;
  case PropPropertyRef: return std::is_same_v<V, TPropertyRef>;
  case PropVector3: return std::is_same_v<V, TVector3>;
  case PropComponentList:
  case PropExpression: return std::is_same_v<V, TQuorComponentList>;
  case PropByte:
  case PropBoolean: return std::is_same_v<V, std::uint8_t>;
  case PropComponent: return std::is_same_v<V, TOwnedComponent>;
  }
  return false;
}
} // namespace detail

class TQuorPropertyList : public TQuorArrayList<TQuorProperty> {
public:
  // Appends a descriptor for the member, e.g. AddProperty<&TModel::Position>("Position", PropVector3).
  // A reference member of type T* accepts only components derived from T.
  template <auto Member>
  TQuorProperty& AddProperty(const char* Name, TPropertyType Type) {
    using Value = typename detail::MemberPointerTraits<decltype(Member)>::Value;
    CheckStorage(Name, Type, detail::StorageFits<Value>(Type));
    TQuorProperty& Property = AddProperty(Name, &detail::LocateMember<Member>, Type);
    if constexpr (std::is_pointer_v<Value>) {
      using Target = std::remove_pointer_t<Value>;
      if constexpr (std::is_class_v<Target> && !std::is_same_v<Target, TQuorComponent>) Property.ElementsOf<Target>();
    }
    return Property;
  }
  // Appends a descriptor bound to global storage, shared by every instance.
  template <auto* Global>
  TQuorProperty& AddGlobalProperty(const char* Name, TPropertyType Type) {
    using Value = std::remove_cv_t<std::remove_pointer_t<decltype(Global)>>;
    CheckStorage(Name, Type, detail::StorageFits<Value>(Type));
    return AddProperty(Name, &detail::LocateGlobal<Global>, Type);
  }
  TQuorProperty& AddProperty(const char* Name, TPropertyLocator Location, TPropertyType Type);

  TQuorProperty* LastProperty() const { return Last(); }
  // The first descriptor with that PropId, or none.
  const TQuorProperty* GetPropertyById(std::int32_t Id) const;
  // The descriptor with that name, or none.
  const TQuorProperty* FindByName(const std::string& Name) const;

private:
  static void CheckStorage(const char* Name, TPropertyType Type, bool Fits);

  // PropIds count the declarations from 0, base class first; project data names properties by them.
  std::int32_t NextPropId = 0;
};

} // namespace quor
