// Which of the root's last variables only one code list uses, found from every reference in the tree.
#include "tools/format/hidden_variables.h"

#include "expr/define_variable.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"

#include <algorithm>
#include <set>

namespace quor::tools {
namespace {

class TVariableUses {
public:
  explicit TVariableUses(std::set<const TQuorComponent*> Variables) : Variables(std::move(Variables)) {}

  // Every reference of Component and of the components below it; Code is the code list that
  // holds Component, if any.
  void Visit(const TQuorComponent& Component, const TQuorComponentList* Code) {
    for (const TQuorProperty* Property : Component.GetProperties()) {
      TPropertyValue Value;
      Component.GetProperty(*Property, Value);
      switch (Property->PropertyType) {
      case PropComponentRef: Use(Value.ComponentValue, nullptr); break;
      case PropPropertyRef: Use(Value.PropertyRefValue.Component, IsValueCell(Value.PropertyRefValue) ? Code : nullptr); break;
      case PropComponentList:
        for (const TQuorComponent* Child : *Value.ListValue) Visit(*Child, nullptr);
        break;
      case PropExpression:
        for (const TQuorComponent* Child : *Value.ListValue) Visit(*Child, IsInstruction(*Child) ? Value.ListValue : nullptr);
        break;
      case PropComponent:
        if (Value.ComponentValue) Visit(*Value.ComponentValue, nullptr);
        break;
      default: break;
      }
    }
  }

  // The one code list that uses Variable; none when other lists or other references use it too.
  const TQuorComponentList* OnlyUser(const TQuorComponent* Variable) const {
    const auto Found = Users.find(Variable);
    if (Found == Users.end() || Found->second.size() != 1 || Shared.contains(Variable)) return nullptr;
    return *Found->second.begin();
  }

private:
  // Code: the code list whose instruction refers to Target's Value, or none for any other reference.
  void Use(const TQuorComponent* Target, const TQuorComponentList* Code) {
    if (!Target || !Variables.contains(Target)) return;
    if (Code)
      Users[Target].insert(Code);
    else
      Shared.insert(Target);
  }

  static bool IsInstruction(const TQuorComponent& Component) {
    return dynamic_cast<const TExpPropValue*>(&Component) || dynamic_cast<const TExpPropPtr*>(&Component);
  }
  static bool IsValueCell(const TPropertyRef& Ref) {
    return Ref.Component && Ref.Index == 0 && Ref.Property == Ref.Component->GetProperties().FindByName("Value");
  }

  const std::set<const TQuorComponent*> Variables;
  std::map<const TQuorComponent*, std::set<const TQuorComponentList*>> Users;
  std::set<const TQuorComponent*> Shared;
};

} // namespace

THiddenVariableCandidates FindHiddenVariableCandidates(TQuorParentComponent& Root) {
  std::vector<TQuorComponent*> Variables;
  for (std::int32_t I = Root.Children.GetCount(); I > 0 && dynamic_cast<const TDefineVariable*>(Root.Children.Get(I - 1)); --I)
    Variables.push_back(Root.Children.Get(I - 1));
  TVariableUses Uses({Variables.begin(), Variables.end()});
  Uses.Visit(Root, nullptr);
  THiddenVariableCandidates Candidates;
  // From the end: the run stops at the first variable that something else uses too.
  for (TQuorComponent* Variable : Variables) {
    if (!Uses.OnlyUser(Variable)) break;
    Candidates.Trailing.push_back(Variable);
  }
  std::reverse(Candidates.Trailing.begin(), Candidates.Trailing.end());
  for (TQuorComponent* Variable : Candidates.Trailing) Candidates.CodeOf[Variable] = Uses.OnlyUser(Variable);
  return Candidates;
}

} // namespace quor::tools
