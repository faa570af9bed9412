// Trying the trailing variables of the root as local variables, dropping the first ones until it works.
#include "tools/format/dump_locals.h"

#include "tools/format/code_lists.h"
#include "tools/format/code_source.h"
#include "tools/format/hidden_variables.h"

#include <vector>

namespace quor::tools {
namespace {

class TLocalChooser {
public:
  TLocalChooser(TQuorParentComponent& Root, const TCodeNaming& Naming, const TComponentNames& Names)
      : Root(Root), Naming(Naming), Names(Names) {}

  TDumpLocals Choose() {
    const THiddenVariableCandidates Candidates = FindHiddenVariableCandidates(Root);
    std::vector<TQuorComponent*> Trailing = Candidates.Trailing;
    TDumpLocals Chosen;
    while (!Trailing.empty()) {
      const std::size_t Refused = Try(Trailing, Candidates.CodeOf, Chosen);
      if (Refused == 0) break;
      Trailing.erase(Trailing.begin(), Trailing.begin() + static_cast<std::ptrdiff_t>(Refused));
    }
    return Chosen;
  }

private:
  // Makes Trailing the locals in Chosen and answers 0, or answers how many of its first variables
  // must stay variables of the project.
  std::size_t Try(const std::vector<TQuorComponent*>& Trailing,
                  const std::map<const TQuorComponent*, const TQuorComponentList*>& CodeOf, TDumpLocals& Chosen) const {
    std::map<const TQuorComponentList*, std::vector<TQuorComponent*>> ByCode;
    for (TQuorComponent* Variable : Trailing) ByCode[CodeOf.at(Variable)].push_back(Variable);
    std::vector<TQuorComponent*> Declared;
    TDumpLocals Trial;
    for (const TCodeList& List : CodeListsInTreeOrder(Root)) {
      TPropertyValue Value;
      List.Owner->GetProperty(*List.Property, Value);
      const auto Locals = ByCode.find(Value.ListValue);
      if (Locals == ByCode.end()) continue;
      TKnownLocals Binding(LocalNames(Locals->second));
      TCodeNaming Local = Naming;
      for (const auto& [Name, Variable] : Binding.Variables()) Local.Names[Variable] = Name;
      Local.Locals = {Locals->second.begin(), Locals->second.end()};
      const auto Source = ReadableSource(*List.Owner, *Value.ListValue, Local, Names, &Binding);
      if (!Source) {
        // Up to the last of the variables this code cannot declare.
        std::size_t Last = 0;
        for (std::size_t I = 0; I < Trailing.size(); ++I)
          if (CodeOf.at(Trailing[I]) == Value.ListValue) Last = I;
        return Last + 1;
      }
      Declared.insert(Declared.end(), Binding.Order.begin(), Binding.Order.end());
      Trial.Sources[Value.ListValue] = *Source;
    }
    if (Declared != Trailing) return 1;
    Trial.Hidden.insert(Declared.begin(), Declared.end());
    Chosen = std::move(Trial);
    return 0;
  }

  // Local1, Local2, ... for the variables, none of them a name of the project.
  std::map<std::string, TQuorComponent*> LocalNames(const std::vector<TQuorComponent*>& Variables) const {
    std::map<std::string, TQuorComponent*> Chosen;
    int Number = 0;
    for (TQuorComponent* Variable : Variables) {
      std::string Name;
      do Name = "Local" + std::to_string(++Number);
      while (Names.contains(Name));
      Chosen[Name] = Variable;
    }
    return Chosen;
  }

  TQuorParentComponent& Root;
  const TCodeNaming& Naming;
  const TComponentNames& Names;
};

} // namespace

TDumpLocals ChooseDumpLocals(TQuorParentComponent& Root, const TCodeNaming& Naming, const TComponentNames& Names) {
  return TLocalChooser(Root, Naming, Names).Choose();
}

} // namespace quor::tools
