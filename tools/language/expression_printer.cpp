// Printing with the fewest parentheses the parser's precedence allows.
#include "tools/language/expression_printer.h"

#include "tools/schema/property_value_text.h"

#include <cmath>

namespace quor::tools {
namespace {

// Binding strength, loosest first, as the parser's levels.
enum TPrecedence { LevelConditional, LevelOr, LevelAnd, LevelEquality, LevelRelational, LevelAdditive,
                   // The numeric order carries meaning: PrintAt compares levels with "<", and
                   // Level + 1 stands for the next tighter one.
                   LevelMultiplicative, LevelUnary, LevelPrimary };

TPrecedence PrecedenceOf(const TExprNode& Node) {
  switch (Node.Kind) {
  case TExprNode::Conditional: return LevelConditional;
  case TExprNode::Or: return LevelOr;
  case TExprNode::And: return LevelAnd;
  case TExprNode::Comparison: return Node.Operator == "==" || Node.Operator == "!=" ? LevelEquality : LevelRelational;
  case TExprNode::Arithmetic: return Node.Operator == "+" || Node.Operator == "-" ? LevelAdditive : LevelMultiplicative;
  case TExprNode::Negate:
  case TExprNode::Not: return LevelUnary;
  // A negative number prints with a leading minus, so it ranks with the unary operators. The sign
  // bit is tested because -0 < 0 is false.
  case TExprNode::Number: return Node.Value < 0 || (Node.Value == 0 && std::signbit(Node.Value)) ? LevelUnary : LevelPrimary;
  default: return LevelPrimary;
  }
}

std::string Print(const TExprNode& Node);

// Node printed where at least Minimum binds, parenthesised otherwise.
std::string PrintAt(const TExprNode& Node, int Minimum) {
  // For (a + b) * c the sum is printed with Minimum LevelMultiplicative; LevelAdditive is lower,
  // so it gets parentheses. In a + b * c the product binds tighter and gets none.
  const std::string Text = Print(Node);
  return PrecedenceOf(Node) < Minimum ? "(" + Text + ")" : Text;
}

std::string Print(const TExprNode& Node) {
  const auto& Operands = Node.Operands;
  switch (Node.Kind) {
  case TExprNode::Number: return FormatFloat(Node.Value);
  case TExprNode::Reference: {
    // A reference must have at least one part in its path.
    std::string Text = Node.Path[0];
    for (std::size_t I = 1; I < Node.Path.size(); ++I) Text += "." + Node.Path[I];
    return Text;
  }
  case TExprNode::Call: {
    std::string Text = Node.Name + "(";
    // Commas and the closing parenthesis already delimit the arguments, so none needs parentheses
    // of its own.
    for (std::size_t I = 0; I < Operands.size(); ++I) Text += (I ? ", " : "") + Print(*Operands[I]);
    return Text + ")";
  }
  case TExprNode::Negate: return "-" + PrintAt(*Operands[0], LevelUnary);
  case TExprNode::Not: return "!" + PrintAt(*Operands[0], LevelUnary);
  case TExprNode::Conditional:
    // Only the condition can need parentheses, when it is itself a conditional. The parser reads a
    // full expression in each arm, so the arms print as they are.
    return PrintAt(*Operands[0], LevelOr) + " ? " + Print(*Operands[1]) + " : " + Print(*Operands[2]);
  default: {
    // Binary operators associate to the left: an equal right operand needs parentheses.
    const int Level = PrecedenceOf(Node);
    const char* Symbol = Node.Kind == TExprNode::Or ? "||" : Node.Kind == TExprNode::And ? "&&" : Node.Operator.c_str();
    // With "-" on both levels, (a - b) - c prints as "a - b - c", while a - (b - c) keeps its
    // parentheses because the right side asks for one level more.
    return PrintAt(*Operands[0], Level) + " " + Symbol + " " + PrintAt(*Operands[1], Level + 1);
  }
  }
}

void PrintStatement(const TStatement& Node, const std::string& Indent, std::string& Out);

// A body in braces unless it is one simple statement; a nested if always gets braces, so that a
// following else cannot bind to it.
void PrintBody(const TStatement& Node, const std::string& Indent, std::string& Out) {
  // Each branch leaves Out without a final newline, so the caller can go on with "else" or end the
  // line itself.
  if (Node.Kind == TStatement::Block) {
    Out += " {\n";
    for (const auto& Inner : Node.Body) PrintStatement(*Inner, Indent + "  ", Out);
    Out += Indent + "}";
  } else if (Node.Kind == TStatement::If || Node.Kind == TStatement::While) {
    Out += " {\n";
    PrintStatement(Node, Indent + "  ", Out);
    Out += Indent + "}";
  } else {
    Out += "\n";
    PrintStatement(Node, Indent + "  ", Out);
    // Drops the newline that PrintStatement ended with, to match the branches with braces.
    Out.pop_back();
  }
}

// Appends whole lines: each kind of statement ends with a newline, which PrintBody counts on when
// it removes one.
void PrintStatement(const TStatement& Node, const std::string& Indent, std::string& Out) {
  switch (Node.Kind) {
  case TStatement::Assign: Out += Indent + Print(*Node.Target) + " " + Node.Operator + " " + Print(*Node.Value) + ";\n"; return;
  case TStatement::Return: Out += Indent + "return " + Print(*Node.Value) + ";\n"; return;
  case TStatement::Declare:
    Out += Indent + "var " + Print(*Node.Target) + (Node.Value ? " = " + Print(*Node.Value) : "") + ";\n";
    return;
  case TStatement::Block:
    Out += Indent + "{\n";
    for (const auto& Inner : Node.Body) PrintStatement(*Inner, Indent + "  ", Out);
    Out += Indent + "}\n";
    return;
  case TStatement::While:
    Out += Indent + "while (" + Print(*Node.Value) + ")";
    // A while needs exactly this first body entry, and an if needs it too; only the else entry may
    // be absent.
    PrintBody(*Node.Body[0], Indent, Out);
    Out += "\n";
    return;
  case TStatement::If:
    Out += Indent + "if (" + Print(*Node.Value) + ")";
    PrintBody(*Node.Body[0], Indent, Out);
    if (Node.Body.size() > 1) {
      const TStatement::TKind Then = Node.Body[0]->Kind;
      // After a simple statement "else" starts its own line at the indent of the if; after a
      // closing brace it follows on the same line.
      Out += Then == TStatement::Assign || Then == TStatement::Return || Then == TStatement::Declare ? "\n" + Indent + "else"
                                                                                                      : " else";
      PrintBody(*Node.Body[1], Indent, Out);
    }
    Out += "\n";
    return;
  }
}

} // namespace

std::string PrintExpressionProgram(const TStatement& Program) {
  // The bare form has no "return", semicolon or newline, and the parser turns it back into a
  // single Return. Any other program is printed as statements, and an empty one gives an empty
  // string.
  if (Program.Body.size() == 1 && Program.Body[0]->Kind == TStatement::Return) return Print(*Program.Body[0]->Value);
  std::string Out;
  for (const auto& Statement : Program.Body) PrintStatement(*Statement, "", Out);
  return Out;
}

} // namespace quor::tools
