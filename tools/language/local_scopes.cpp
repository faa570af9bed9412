// Walking code in source order to see its local variables.
#include "tools/language/local_scopes.h"

namespace quor::tools {

// Ties the names in a piece of code to its local variables in two walks over the same tree. The
// first records where each local is declared, so the second can tell a name used too early from
// one that is no local at all. The second goes in source order, creates the variables and fills
// the map that LocalOf reads. Nothing clears these maps, so an object serves one program:
// resolving the same declarations again would report them as declared twice.
void TLocalScopes::Resolve(const TStatement& Program) {
  GatherDeclarations(Program);
  Statement(Program);
}

// Looks up the node's address, not its text, so it must be a node of the very tree that was
// resolved.
TQuorComponent* TLocalScopes::LocalOf(const TExprNode& Name) const {
  const auto Found = Uses.find(&Name);
  return Found == Uses.end() ? nullptr : Found->second;
}

std::vector<std::string> TLocalScopes::DeclaredBefore(std::size_t Offset) const {
  std::vector<std::string> Earlier;
  // The map is sorted by name, so the result is alphabetical, not in source order.
  for (const auto& [Name, Declared] : Declarations)
    if (Declared < Offset) Earlier.push_back(Name);
  return Earlier;
}

void TLocalScopes::GatherDeclarations(const TStatement& Node) {
  if (Node.Kind == TStatement::Declare) {
    const std::string& Name = Node.Target->Path[0];
    // On a duplicate, emplace keeps the earlier entry, so First still holds the first
    // declaration's offset for the message.
    const auto [First, Added] = Declarations.emplace(Name, Node.Offset);
    if (!Added)
      Source.Fail(Node.Offset, "the local variable '" + Name + "' is declared twice: first at " + Source.Locate(First->second));
  }
  for (const auto& Inner : Node.Body) GatherDeclarations(*Inner);
}

void TLocalScopes::Statement(const TStatement& Node) {
  switch (Node.Kind) {
  // Returns early because Declare walks the value itself, before the name becomes visible.
  case TStatement::Declare: Declare(Node); return;
  case TStatement::Assign: Expression(*Node.Target); break;
  default: break;
  }
  if (Node.Value) Expression(*Node.Value);
  for (const auto& Inner : Node.Body) Statement(*Inner);
}

void TLocalScopes::Expression(const TExprNode& Node) {
  if (Node.Kind == TExprNode::Reference) {
    // Only the first part of a path can name a local.
    const std::string& Name = Node.Path[0];
    if (const auto Local = Visible.find(Name); Local != Visible.end()) {
      Uses[&Node] = Local->second;
    } else if (const auto Later = Declarations.find(Name); Later != Declarations.end() && !Names.contains(Name)) {
      Source.Fail(Node.Offset, "the local variable '" + Name + "' is used before its declaration at " +
                                   Source.Locate(Later->second));
    }
  }
  for (const auto& Operand : Node.Operands) Expression(*Operand);
}

void TLocalScopes::Declare(const TStatement& Declaration) {
  const std::string& Name = Declaration.Target->Path[0];
  // Its own value is read before the name exists: "var T = T + 1;" is a use before the declaration.
  if (Declaration.Value) Expression(*Declaration.Value);
  if (Names.contains(Name))
    Source.Fail(Declaration.Offset, "the local variable '" + Name +
                                        "' has the name of a component of the project: give it a name of its own");
  if (Name == "this" || Name == "if" || Name == "else" || Name == "while" || Name == "return" || Name == "var")
    Source.Fail(Declaration.Offset, "expected a local variable's name, not the word '" + Name + "'");
  if (!Locals) Source.Fail(Declaration.Offset, "local variables cannot be declared here: the code belongs to no project");
  TQuorComponent& Variable = Locals->Declare(Name, Declaration.Offset, Source);
  Visible[Name] = &Variable;
  Uses[Declaration.Target.get()] = &Variable;
}

} // namespace quor::tools
