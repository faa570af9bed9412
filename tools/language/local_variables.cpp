// Hidden variables appended to a list.
#include "tools/language/local_variables.h"

#include "core/component_manager.h"
#include "core/project_format.h"
#include "expr/define_variable.h"

namespace quor::tools {

// Supplies the component behind each declared local, either by making a new variable in the list
// or by looking up one that already exists. Both ways report failure through Source.Fail at the
// declaration's offset.
TQuorComponent& TVariablesInList::Declare(const std::string& Name, std::size_t Offset, const TExpressionSource& Source) {
  if (List.GetCount() == MaxListCount)
    Source.Fail(Offset, "no room for the local variable '" + Name + "': the project's root, which holds them, has " +
                            std::to_string(MaxListCount) + " components already");
  return *CreateComponent<TDefineVariable>(&List);
}

TQuorComponent& TKnownLocals::Declare(const std::string& Name, std::size_t Offset, const TExpressionSource& Source) {
  const auto Found = Known.find(Name);
  // Fail must not return: the lines below dereference Found, which would be the end of the map.
  if (Found == Known.end()) Source.Fail(Offset, "no variable stands for the local variable '" + Name + "'");
  Order.push_back(Found->second);
  return *Found->second;
}

} // namespace quor::tools
