// TLocalScopes: which names of code are its local variables, and the errors of declaring them.
#pragma once

#include "tools/language/component_names.h"
#include "tools/language/expression_ast.h"
#include "tools/language/expression_source.h"
#include "tools/language/local_variables.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tools {

// A local is visible from the end of its declaration to the end of the code, whatever blocks
// lie between: code reads in source order, so a use comes after its declaration in the text.
class TLocalScopes {
public:
  TLocalScopes(const TExpressionSource& Source, const TComponentNames& Names, TLocalVariables* Locals)
      : Source(Source), Names(Names), Locals(Locals) {}

  // Declares every local of Program and ties each name that reads or writes one to it. Fatal
  // and located: a local without Locals, named like a component of the project or declared
  // twice, and a name used before its declaration.
  void Resolve(const TStatement& Program);

  // The variable behind a name node, or none when it is not a local.
  TQuorComponent* LocalOf(const TExprNode& Name) const;

  // The locals declared before Offset in the code: what a name there could have meant.
  std::vector<std::string> DeclaredBefore(std::size_t Offset) const;

private:
  void GatherDeclarations(const TStatement& Statement);
  void Statement(const TStatement& Statement);
  void Expression(const TExprNode& Node);
  void Declare(const TStatement& Declaration);

  const TExpressionSource& Source;
  const TComponentNames& Names;
  TLocalVariables* const Locals;
  std::map<std::string, std::size_t> Declarations;  // every local's name and where it is declared
  std::map<std::string, TQuorComponent*> Visible;
  std::map<const TExprNode*, TQuorComponent*> Uses;
};

} // namespace quor::tools
