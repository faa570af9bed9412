// The syntax tree of the expression language: expressions and statements.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quor::tools {

struct TExprNode {
  enum TKind {
    Number,       // Value
    Reference,    // Path: a bare name, "Name.Property" or "Name.Property.Element"
    Call,         // Name(Operands...)
    Negate,       // -Operands[0]
    Not,          // !Operands[0]
    Arithmetic,   // Operands[0] Operator Operands[1]; Operator is one of + - * /
    Comparison,   // Operator is one of < > <= >= == !=
    And,
    Or,
    Conditional,  // Operands[0] ? Operands[1] : Operands[2]
  };
  TKind Kind = Number;
  std::size_t Offset = 0;
  float Value = 0;
  std::string Operator;
  std::string Name;
  std::vector<std::string> Path;
  std::vector<std::unique_ptr<TExprNode>> Operands;
  int Height = 1;  // levels of the tree from this node down, this one counted
};

struct TStatement {
  enum TKind {
    Assign,  // Target Operator Value; Operator is one of = += -= *= /=
    If,      // if (Condition) Body[0] else Body[1]
    While,   // while (Condition) Body[0]
    Return,  // return Value
    Block,   // { Body... }
    Declare, // var Target = Value, or var Target without a Value: a local variable
  };
  TKind Kind = Block;
  std::size_t Offset = 0;
  std::string Operator;
  std::unique_ptr<TExprNode> Target;  // a bare name in a declaration
  std::unique_ptr<TExprNode> Value;   // also the condition of if and while
  std::vector<std::unique_ptr<TStatement>> Body;
};

} // namespace quor::tools
