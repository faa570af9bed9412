// TLocalVariables: the hidden variable components behind the local variables that code declares.
#pragma once

#include "core/quor_component_list.h"
#include "tools/language/expression_source.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tools {

// Project data has no local variables: each "var Name" of code is a variable component of its
// own, which only that code refers to.
class TLocalVariables {
public:
  // The variable for the declaration of Name at Offset; declarations come in source order.
  virtual TQuorComponent& Declare(const std::string& Name, std::size_t Offset, const TExpressionSource& Source) = 0;

protected:
  ~TLocalVariables() = default;
};

// Makes each local a new DefineVariable at the end of a list (the project's root).
class TVariablesInList final : public TLocalVariables {
public:
  explicit TVariablesInList(TQuorComponentList& List) : List(List) {}
  TQuorComponent& Declare(const std::string& Name, std::size_t Offset, const TExpressionSource& Source) override;

private:
  TQuorComponentList& List;
};

// Gives each local the variable that already stands for its name (a dump checking that its source
// compiles back to the same code), and keeps the order in which code declared them. A name it
// does not know is fatal.
class TKnownLocals final : public TLocalVariables {
public:
  explicit TKnownLocals(std::map<std::string, TQuorComponent*> Variables) : Known(std::move(Variables)) {}
  TQuorComponent& Declare(const std::string& Name, std::size_t Offset, const TExpressionSource& Source) override;
  const std::map<std::string, TQuorComponent*>& Variables() const { return Known; }

  std::vector<TQuorComponent*> Order;

private:
  std::map<std::string, TQuorComponent*> Known;
};

} // namespace quor::tools
