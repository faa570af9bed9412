// The walk in source order that places local declarations.
#include "tools/language/local_declarations.h"

namespace quor::tools {
namespace {

// Walks the statement tree once in source order and turns the first store to each local into its
// declaration, in place. The set of names declared so far is carried from statement to statement,
// so a value that reads a local too early stops the walk with failure.
bool Mentions(const TExprNode& Node, const std::string& Name) {
  if (Node.Kind == TExprNode::Reference && Node.Path.size() == 1 && Node.Path[0] == Name) return true;
  for (const auto& Operand : Node.Operands)
    if (Mentions(*Operand, Name)) return true;
  return false;
}

class TDeclarationPlacer {
public:
  explicit TDeclarationPlacer(const std::set<std::string>& Locals) : Locals(Locals) {}

  bool Statement(TStatement& Node) {
    if (Node.Kind == TStatement::Assign) {
      const TExprNode& Target = *Node.Target;
      const bool Local = Target.Path.size() == 1 && Locals.contains(Target.Path[0]);
      if (Local && !Declared.contains(Target.Path[0])) {
        // Tested before the name enters Declared, because the value check further down would then
        // accept "T = T + 1;". "T += 1;" is refused as well, since it reads T.
        if (Node.Operator != "=" || Mentions(*Node.Value, Target.Path[0])) return false;
        Node.Kind = TStatement::Declare;
        Node.Operator.clear();
        Declared.insert(Target.Path[0]);
        Order.push_back(Target.Path[0]);
      }
    }
    if (Node.Value && !Expression(*Node.Value)) return false;
    for (const auto& Inner : Node.Body)
      if (!Statement(*Inner)) return false;
    return true;
  }

  std::vector<std::string> Order;

private:
  // A local read before it is stored cannot be declared.
  bool Expression(const TExprNode& Node) const {
    if (Node.Kind == TExprNode::Reference && Node.Path.size() == 1 && Locals.contains(Node.Path[0]) &&
        !Declared.contains(Node.Path[0]))
      return false;
    for (const auto& Operand : Node.Operands)
      if (!Expression(*Operand)) return false;
    return true;
  }

  const std::set<std::string>& Locals;
  std::set<std::string> Declared;
};

} // namespace

std::optional<std::vector<std::string>> DeclareLocals(TStatement& Program, const std::set<std::string>& Locals) {
  TDeclarationPlacer Placer(Locals);
  // The size test catches a local that is never stored: with Locals {A, B} and only "A = 1;",
  // Order holds 1 name, not 2. On failure, assignments already turned into declarations stay so in
  // Program.
  if (!Placer.Statement(Program) || Placer.Order.size() != Locals.size()) return std::nullopt;
  return std::move(Placer.Order);
}

} // namespace quor::tools
