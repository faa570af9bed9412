// Sample trees and tree comparison for the tests of the project reader, writer and copies.
#include "tests/support/component_tree.h"

#include "core/component_children.h"
#include "core/component_manager.h"
#include "core/quor_component_list.h"
#include "core/quor_parent_component.h"
#include "core/text_pool.h"

#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

namespace quor::test {
namespace {

// Builds a sample tree with a component of each registered class, and compares two trees property
// by property. The builder first fills plain values and adds children, and only then sets
// references, because these look for targets throughout the finished tree. Both halves rely on the
// pre-order list made here: the builder searches it for targets, and the comparer numbers
// components by it, so that references in separate trees can be matched by position.
std::vector<TQuorComponent*> PreOrder(TQuorComponent& Root) {
  std::vector<TQuorComponent*> Order;
  std::function<void(TQuorComponent&)> Walk = [&](TQuorComponent& Component) {
    Order.push_back(&Component);
    ForEachChild(Component, false, Walk);
  };
  Walk(Root);
  return Order;
}

// Null and "" count as the same text, and strcmp is reached only when both strings have
// characters, so it never sees a null.
bool SameText(const char* A, const char* B) {
  const bool EmptyA = !A || !*A, EmptyB = !B || !*B;
  return EmptyA || EmptyB ? EmptyA == EmptyB : std::strcmp(A, B) == 0;
}

// Values the format holds exactly and that no class is likely to have as its default.
void SetSampleValue(TQuorComponent& Component, const TQuorProperty& Property) {
  // The seed makes values differ between the properties of a class. PropId 4 gives seed 5, hence
  // the float 7.75, the integer -1005 and the byte 195.
  const int Seed = Property.PropId + 1;
  // The result runs from 1/255 to 254/255, so it is never 0 or 1; seed 5 with offset 0 gives
  // 186/255.
  const auto Unit = [Seed](int Offset) { return static_cast<float>((Seed * 37 + Offset) % 254 + 1) / 255.0f; };
  TPropertyValue Value;
  switch (Property.PropertyType) {
  case PropFloat: Value.FloatValue = 0.25f + 1.5f * static_cast<float>(Seed); break;
  case PropScalar: Value.FloatValue = Unit(0); break;
  case PropRect: Value.RectValue = {static_cast<float>(Seed), -0.5f, 3.25f, -static_cast<float>(Seed)}; break;
  case PropColor: Value.ColorValue = {Unit(1), Unit(2), Unit(3), Unit(4)}; break;
  // The value holds a bare pointer, so the text goes into the pool instead of staying in the
  // temporary string, which is gone after this statement.
  case PropString: Value.StringValue = InternText("sample text " + std::to_string(Seed)); break;
  case PropInteger: Value.IntegerValue = -1000 - Seed; break;
  case PropVector3: Value.Vector3Value = {static_cast<float>(Seed), 0.5f, -2.75f}; break;
  case PropByte: Value.ByteValue = static_cast<std::uint8_t>(200 - Seed); break;
  case PropBoolean: Value.BooleanValue = 1; break;
  // Other kinds are left untouched here; component and property references get their values later,
  // in PointReferences.
  default: return;
  }
  Component.SetProperty(Property, Value);
}

class TSampleTreeBuilder {
public:
  // Only the subjects themselves get sample values. The children added to them keep their
  // defaults, apart from references, which PointReferences sets throughout the tree.
  std::unique_ptr<TQuorComponent> Build() {
    auto* Parent = CreateComponent<TQuorParentComponent>();
    std::unique_ptr<TQuorComponent> Root(Parent);
    TQuorComponentList& Subjects = Parent->Children;
    const TQuorComponentManager& Registry = ComponentManager();
    // An id without a class yields null and is skipped, so gaps in the registry do no harm.
    for (std::int32_t Id = 0; Id < Registry.GetEntryCount(); ++Id)
      if (const TQuorComponentInfo* Info = Registry.GetInfoById(Id)) FillSubject(*Info->Create(&Subjects));
    PointReferences(*Root, Subjects);
    return Root;
  }

private:
  void FillSubject(TQuorComponent& Subject) {
    for (const TQuorProperty* Property : Subject.GetProperties()) {
      if (Property->RuntimeOnly || Property->PropId == 0) continue;  // ObjectId is the writer's business
      if (HoldsComponents(Property->PropertyType))
        AddAcceptedChild(Subject, *Property);
      else
        SetSampleValue(Subject, *Property);
    }
  }

  // A single child is created outside any list and handed over with SetProperty, while a list
  // child is created straight into the list that GetProperty returned. A property that accepts no
  // registered class stays empty.
  void AddAcceptedChild(TQuorComponent& Holder, const TQuorProperty& Property) {
    const TQuorComponentInfo* Info = AcceptedClass(Property);
    if (!Info) return;
    TPropertyValue Value;
    Holder.GetProperty(Property, Value);
    if (Property.PropertyType == PropComponent) {
      Value.ComponentValue = Info->Create(nullptr);
      Holder.SetProperty(Property, Value);
    } else {
      Info->Create(Value.ListValue);
    }
  }

  // The first registered class whose instances the property accepts.
  const TQuorComponentInfo* AcceptedClass(const TQuorProperty& Property) {
    const TQuorComponentManager& Registry = ComponentManager();
    for (std::int32_t Id = 0; Id < Registry.GetEntryCount(); ++Id) {
      const TQuorComponentInfo* Info = Registry.GetInfoById(Id);
      if (!Info) continue;
      // Accepts judges an instance and not a class, so a throwaway component is made for each
      // candidate; the lowest fitting id wins.
      const std::unique_ptr<TQuorComponent> Probe(Info->Create(nullptr));
      if (Property.Accepts(*Probe)) return Info;
    }
    return nullptr;
  }

  // Each reference names the next accepted component after its holder, wrapping round, so that
  // the tree has forward and backward references; classes found nowhere in the tree are added.
  void PointReferences(TQuorComponent& Root, TQuorComponentList& Subjects) {
    // The order is taken once. Components that FindTarget adds later are not in it, so their own
    // references stay unset, and another search for the same class adds another component.
    const std::vector<TQuorComponent*> Order = PreOrder(Root);
    for (std::size_t Position = 0; Position < Order.size(); ++Position) {
      TQuorComponent& Holder = *Order[Position];
      for (const TQuorProperty* Property : Holder.GetProperties()) {
        if (Property->RuntimeOnly) continue;
        TPropertyValue Value;
        if (Property->PropertyType == PropComponentRef) {
          Value.ComponentValue = FindTarget(Order, Position, Subjects, [&](TQuorComponent& Target) {
            return Property->Accepts(Target);
          });
        } else if (Property->PropertyType == PropPropertyRef) {
          TQuorComponent* Target = FindTarget(Order, Position, Subjects, [](TQuorComponent& Candidate) {
            return LastNumberProperty(Candidate) != nullptr;
          });
          if (Target) {
            const TQuorProperty* Number = LastNumberProperty(*Target);
            // The index names the last cell of the property, so a property with three cells gets
            // 2. Unlike 0, this shows whether the index is really kept.
            Value.PropertyRefValue = {Target, Number, PropertyFloatCells(Number->PropertyType) - 1};
          }
        } else {
          continue;
        }
        Holder.SetProperty(*Property, Value);
      }
    }
  }

  // Later matches overwrite earlier ones, so the last property with float cells is returned, or
  // null when there is none.
  static const TQuorProperty* LastNumberProperty(TQuorComponent& Component) {
    const TQuorProperty* Found = nullptr;
    for (const TQuorProperty* Property : Component.GetProperties())
      if (PropertyFloatCells(Property->PropertyType) > 0) Found = Property;
    return Found;
  }

  TQuorComponent* FindTarget(const std::vector<TQuorComponent*>& Order, std::size_t From, TQuorComponentList& Subjects,
                             const std::function<bool(TQuorComponent&)>& Fits) {
    // Counting up to the full size makes the holder itself the last candidate: with 5 components
    // and From 3 the order is 4, 0, 1, 2, 3.
    for (std::size_t Step = 1; Step <= Order.size(); ++Step)
      if (TQuorComponent* Candidate = Order[(From + Step) % Order.size()]; Fits(*Candidate)) return Candidate;
    const TQuorComponentManager& Registry = ComponentManager();
    for (std::int32_t Id = 0; Id < Registry.GetEntryCount(); ++Id) {
      const TQuorComponentInfo* Info = Registry.GetInfoById(Id);
      if (!Info) continue;
      std::unique_ptr<TQuorComponent> Candidate(Info->Create(nullptr));
      if (!Fits(*Candidate)) continue;
      // The list takes the component over before the smart pointer lets go of it; candidates that
      // did not fit are deleted by that pointer.
      Subjects.AddComponent(Candidate.get());
      return Candidate.release();
    }
    return nullptr;
  }
};

class TTreeComparer {
public:
  // Both trees are numbered before any comparison, because a reference may point to a component
  // that the walk has not reached yet.
  TTreeComparer(TQuorComponent& A, TQuorComponent& B) {
    Number(A, PositionsA);
    Number(B, PositionsB);
  }

  // Stops at the first difference and describes it with the path that led there. The class check
  // must come before the loop, since B is read through A's property descriptions.
  bool Compare(TQuorComponent& A, TQuorComponent& B, const std::string& Path, std::string* Difference) {
    const std::string& ClassA = A.GetInfo().ClassName;
    if (typeid(A) != typeid(B)) return Differ(Difference, Path + ": " + ClassA + " vs " + B.GetInfo().ClassName);
    for (const TQuorProperty* Property : A.GetProperties()) {
      // PropId 0 gets no exception here, unlike in the builder: unless that property is
      // runtime-only, differing ids make trees unequal.
      if (Property->RuntimeOnly) continue;
      const std::string Where = Path + "." + Property->Name;
      TPropertyValue ValueA, ValueB;
      A.GetProperty(*Property, ValueA);
      B.GetProperty(*Property, ValueB);
      if (!CompareValues(*Property, ValueA, ValueB, Where, Difference)) return false;
    }
    return true;
  }

private:
  static void Number(TQuorComponent& Root, std::unordered_map<const TQuorComponent*, std::size_t>& Positions) {
    const std::vector<TQuorComponent*> Order = PreOrder(Root);
    for (std::size_t I = 0; I < Order.size(); ++I) Positions[Order[I]] = I;
  }

  // Returning false lets callers write the test and its message as one expression, "same ||
  // Differ(...)".
  static bool Differ(std::string* Difference, const std::string& Text) {
    if (Difference) *Difference = Text;
    return false;
  }

  // Targets inside the trees match by position; targets outside them must be the same component.
  bool SameTarget(const TQuorComponent* A, const TQuorComponent* B) const {
    // A target numbered 2 in one tree matches only the one numbered 2 in the other, and a target
    // inside one tree never matches one outside. Null is in neither map, so two null references
    // fall through to the pointer comparison and are equal.
    const auto InA = PositionsA.find(A), InB = PositionsB.find(B);
    if (InA != PositionsA.end() || InB != PositionsB.end())
      return InA != PositionsA.end() && InB != PositionsB.end() && InA->second == InB->second;
    return A == B;
  }

  bool CompareValues(const TQuorProperty& Property, const TPropertyValue& A, const TPropertyValue& B,
                     const std::string& Where, std::string* Difference) {
    switch (Property.PropertyType) {
    case PropComponentList:
    case PropExpression: {
      // The counts are compared first, so that each index in the loop is valid in both lists.
      if (A.ListValue->GetCount() != B.ListValue->GetCount())
        return Differ(Difference, Where + ": " + std::to_string(A.ListValue->GetCount()) + " vs " +
                                      std::to_string(B.ListValue->GetCount()) + " components");
      for (std::int32_t I = 0; I < A.ListValue->GetCount(); ++I) {
        TQuorComponent& ChildA = *A.ListValue->Get(I);
        if (!Compare(ChildA, *B.ListValue->Get(I), Where + "[" + std::to_string(I) + "]." + ChildA.GetInfo().ClassName,
                     Difference))
          return false;
      }
      return true;
    }
    case PropComponent:
      // When either child is null, the two are equal only if both are.
      if (!A.ComponentValue || !B.ComponentValue)
        return A.ComponentValue == B.ComponentValue || Differ(Difference, Where + ": child present in one tree only");
      return Compare(*A.ComponentValue, *B.ComponentValue, Where, Difference);
    case PropComponentRef:
      return SameTarget(A.ComponentValue, B.ComponentValue) || Differ(Difference, Where + ": different targets");
    case PropPropertyRef: {
      const TPropertyRef &RefA = A.PropertyRefValue, &RefB = B.PropertyRefValue;
      // Set properties are matched by PropId; when one is null, the other must be null too.
      const bool SameProperty = RefA.Property && RefB.Property ? RefA.Property->PropId == RefB.Property->PropId
                                                               : RefA.Property == RefB.Property;
      return (SameTarget(RefA.Component, RefB.Component) && SameProperty && RefA.Index == RefB.Index) ||
             Differ(Difference, Where + ": different property references");
    }
    case PropString:
      return SameText(A.StringValue, B.StringValue) ||
             Differ(Difference, Where + ": \"" + (A.StringValue ? A.StringValue : "") + "\" vs \"" +
                                    (B.StringValue ? B.StringValue : "") + "\"");
    default:
      // Only as many bytes as the type stores are compared, so whatever lies behind them in the
      // value does not matter. The comparison is bitwise: 0.0 and -0.0 count as different.
      return std::memcmp(&A, &B, PropertyStorageSize(Property.PropertyType)) == 0 ||
             Differ(Difference, Where + ": different " + PropertyTypeName(Property.PropertyType) + " values");
    }
  }

  // The keys are addresses, so neither tree may gain or lose components while the comparer is in
  // use.
  std::unordered_map<const TQuorComponent*, std::size_t> PositionsA, PositionsB;
};

} // namespace

std::unique_ptr<TQuorComponent> BuildSampleTree() { return TSampleTreeBuilder().Build(); }

bool AllObjectIdsZero(TQuorComponent& Root) {
  for (const TQuorComponent* Component : PreOrder(Root))
    if (Component->ObjectId != 0) return false;
  return true;
}

// Paths start with A's class name, and Difference keeps its old text when the trees are equal.
bool TreesEqual(TQuorComponent& A, TQuorComponent& B, std::string* Difference) {
  return TTreeComparer(A, B).Compare(A, B, A.GetInfo().ClassName, Difference);
}

} // namespace quor::test
