// Recursive-descent parser of the expression language; precedence from loosest to tightest:
// ?:  ||  &&  == !=  < > <= >=  + -  * /  unary - !
#include "tools/language/expression_parser.h"

#include "tools/language/expression_lexer.h"
#include "tools/schema/property_value_text.h"

#include <algorithm>

namespace quor::tools {
namespace {

// Nesting of parentheses, operators and statements: far beyond what anyone writes, and far within
// what the stack holds while the parser, the compiler and the tree's destruction recurse, also
// with sanitizers.
constexpr int MaxNesting = 256;

using TExprPtr = std::unique_ptr<TExprNode>;
using TStatementPtr = std::unique_ptr<TStatement>;

// Descends the grammar over one token array with a single cursor, Position. Methods look at tokens
// with Peek and consume them with Advance, and each returns a tree that its caller takes over.
// ParseProgram first asks whether the source is one expression and otherwise loops over
// ParseStatement; both ways lead through ParseExpression, ParseBinary, ParseUnary and
// ParsePrimary. Two limits share MaxNesting: Depth counts the recursion in progress, Height
// measures the finished tree. The first syntax error ends the parse, since nothing recovers from
// Fail.
class TParser {
public:
  // Source is kept as a reference, so it must outlive the parser. Tokens is filled here once and
  // not changed afterwards, which keeps references to its elements valid while the cursor moves.
  explicit TParser(const TExpressionSource& Source) : Source(Source), Tokens(TokenizeExpression(Source)) {}

  TStatementPtr ParseProgram() {
    auto Program = std::make_unique<TStatement>();
    // An empty source is no bare expression, and the loop below then adds nothing, so the result
    // is an empty body.
    if (auto Bare = TryBareExpression()) {
      Program->Body.push_back(std::move(Bare));
      return Program;
    }
    while (Peek().Kind != TTokenKind::End) Program->Body.push_back(ParseStatement());
    return Program;
  }

private:
  // The whole source read as one expression, or none (and nothing consumed) when it is not one.
  TStatementPtr TryBareExpression() {
    // End, "{" and stray symbols such as ")" go straight to the statement parser, which words the
    // error for them.
    if (!StartsExpression()) return nullptr;
    const std::size_t Start = Position;
    // A failed attempt must not report its error: statements are tried next.
    const bool Looks = ScanBareExpression();
    Position = Start;
    if (!Looks) return nullptr;
    auto Return = std::make_unique<TStatement>();
    Return->Kind = TStatement::Return;
    Return->Offset = Peek().Offset;
    // From here the source is committed to being an expression, so errors are final: "a b" passes
    // the scan, parses as "a" and then fails at "b" because the end was expected.
    Return->Value = ParseExpression();
    Expect("end of the expression", TTokenKind::End);
    return Return;
  }

  // Whether the tokens form one expression: a statement always has "=" forms, ";", braces or a
  // keyword at its top level, which an expression never has.
  bool ScanBareExpression() const {
    // Only the first token is tested for keywords.
    if (Peek().IsWord("if") || Peek().IsWord("while") || Peek().IsWord("return") || StartsDeclaration()) return false;
    // The scan covers the tokens at every depth, not just the top level. Tokens are compared
    // whole, so the "==" in "Score == 10" is not taken for "=".
    for (std::size_t I = Position; I < Tokens.size(); ++I) {
      const TToken& Token = Tokens[I];
      if (Token.Is(";") || Token.Is("{") || Token.Is("}") || Token.Is("=") || Token.Is("+=") || Token.Is("-=") ||
          Token.Is("*=") || Token.Is("/="))
        return false;
    }
    return true;
  }

  // "var" names a component where no name follows it ("var = 1;").
  bool StartsDeclaration() const {
    // Looking one token ahead stays in range: "var" is not the End token, so at least End follows
    // it.
    return Peek().IsWord("var") && Tokens[Position + 1].Kind == TTokenKind::Identifier;
  }

  // Must accept the same first tokens as ParseUnary and ParsePrimary.
  bool StartsExpression() const {
    const TToken& Token = Peek();
    return Token.Kind == TTokenKind::Number || Token.Kind == TTokenKind::Identifier || Token.Is("(") ||
           Token.Is("-") || Token.Is("!");
  }

  // Counts one level of recursion while it lives; past the limit the source is refused.
  class TLevel {
  public:
    // The count goes up before the test, so level 256 passes and level 257 is refused.
    TLevel(TParser& Parser, const TToken& Token) : Parser(Parser) {
      if (++Parser.Depth > MaxNesting) Parser.FailNesting(Token.Offset);
    }
    // Runs on every return path, so statements or operands side by side do not add up; only
    // nesting does.
    ~TLevel() { --Parser.Depth; }
    TLevel(const TLevel&) = delete;
    TLevel& operator=(const TLevel&) = delete;

  private:
    TParser& Parser;
  };

  [[noreturn]] void FailNesting(std::size_t Offset) const {
    Source.Fail(Offset, "the code nests deeper than " + std::to_string(MaxNesting) + " levels");
  }

  // A node over its operands is one level higher than the highest of them.
  TExprPtr Over(TExprPtr Node) const {
    // Needed besides TLevel because ParseBinary builds chains in a loop: in "a + b + c" each "+"
    // makes the tree one higher while Depth stays the same. Later recursion over the tree would
    // still go that deep.
    for (const auto& Operand : Node->Operands) Node->Height = std::max(Node->Height, Operand->Height + 1);
    if (Node->Height > MaxNesting) FailNesting(Node->Offset);
    return Node;
  }

  TStatementPtr ParseStatement() {
    // The guard needs a name; an unnamed temporary would end at once and count nothing. Each "else
    // if" is a statement inside a statement, so long chains use up levels too.
    const TLevel Level(*this, Peek());
    auto Statement = std::make_unique<TStatement>();
    const TToken& Token = Peek();
    Statement->Offset = Token.Offset;
    if (Token.Is("{")) {
      Advance();
      while (!Peek().Is("}")) {
        // ParseStatement would also fail at the end, but its message would not name the missing
        // brace.
        if (Peek().Kind == TTokenKind::End) Fail(Peek(), "expected '}'");
        Statement->Body.push_back(ParseStatement());
      }
      Advance();
    } else if (Token.IsWord("if")) {
      Advance();
      Statement->Kind = TStatement::If;
      // For an if, Value is the condition, Body[0] the branch taken and Body[1], when present, the
      // else branch. The printer relies on this layout.
      Statement->Value = ParseCondition();
      Statement->Body.push_back(ParseStatement());
      // The innermost open if sees the "else" first and takes it.
      if (Peek().IsWord("else")) {
        Advance();
        Statement->Body.push_back(ParseStatement());
      }
    } else if (Token.IsWord("while")) {
      Advance();
      Statement->Kind = TStatement::While;
      Statement->Value = ParseCondition();
      Statement->Body.push_back(ParseStatement());
    } else if (Token.IsWord("return")) {
      Advance();
      Statement->Kind = TStatement::Return;
      Statement->Value = ParseExpression();
      ExpectSymbol(";");
    } else if (StartsDeclaration()) {
      Advance();
      Statement->Kind = TStatement::Declare;
      // A declared name is a single part, read without ParseReference, so "var a.b" fails at the
      // dot. Value stays null for "var x;".
      Statement->Target = MakeNode(TExprNode::Reference, Peek());
      Statement->Target->Path.push_back(Advance().Text);
      if (Peek().Is("=")) {
        Advance();
        Statement->Value = ParseExpression();
      } else if (!Peek().Is(";")) {
        Fail(Peek(), "expected '=' or ';' after the local variable's name");
      }
      ExpectSymbol(";");
    } else if (Token.Kind == TTokenKind::Identifier) {
      Statement->Kind = TStatement::Assign;
      // Every other leading name must begin an assignment; a call as a statement, "f(x);", fails
      // at the "(".
      Statement->Target = ParseReference();
      const TToken& Operator = Peek();
      if (!(Operator.Is("=") || Operator.Is("+=") || Operator.Is("-=") || Operator.Is("*=") || Operator.Is("/=")))
        Fail(Operator, "expected an assignment: =, +=, -=, *= or /=");
      // Compound operators are kept as written, "+=" and not as a separate addition.
      Statement->Operator = Advance().Text;
      Statement->Value = ParseExpression();
      ExpectSymbol(";");
    } else {
      Fail(Token, "expected a statement: an assignment, var, if, while, return or a block");
    }
    return Statement;
  }

  TExprPtr ParseCondition() {
    ExpectSymbol("(");
    TExprPtr Condition = ParseExpression();
    ExpectSymbol(")");
    return Condition;
  }

  TExprPtr ParseExpression() {
    // Parentheses, call arguments and both arms of "?:" come back through here, so this one guard
    // counts them all.
    const TLevel Level(*this, Peek());
    TExprPtr Condition = ParseBinary(0);
    if (!Peek().Is("?")) return Condition;
    auto Node = MakeNode(TExprNode::Conditional, Advance());
    Node->Operands.push_back(std::move(Condition));
    // Both arms are full expressions, which groups to the right: "a ? b : c ? d : e" is a ? b : (c
    // ? d : e).
    Node->Operands.push_back(ParseExpression());
    ExpectSymbol(":");
    Node->Operands.push_back(ParseExpression());
    return Over(std::move(Node));
  }

  // Binary operators by level, loosest first; all associate to the left.
  TExprPtr ParseBinary(int Level) {
    // The index of a row is its level. The choice of node kind below depends on this order, and
    // the printer's TPrecedence must follow it.
    static const std::vector<std::vector<const char*>> Levels = {
        {"||"}, {"&&"}, {"==", "!="}, {"<", ">", "<=", ">="}, {"+", "-"}, {"*", "/"}};
    if (Level == static_cast<int>(Levels.size())) return ParseUnary();
    TExprPtr Left = ParseBinary(Level + 1);
    while (true) {
      const char* Matched = nullptr;
      for (const char* Operator : Levels[static_cast<std::size_t>(Level)])
        if (Peek().Is(Operator)) Matched = Operator;
      if (!Matched) return Left;
      const TToken& Token = Advance();
      auto Node = MakeNode(Level == 0 ? TExprNode::Or
                           : Level == 1 ? TExprNode::And
                           : Level <= 3 ? TExprNode::Comparison
                                        : TExprNode::Arithmetic,
                           Token);
      Node->Operator = Matched;
      Node->Operands.push_back(std::move(Left));
      // The right operand is read one level tighter, so it cannot swallow the next operator of
      // this level. For "a - b - c" it stops after b, Left becomes a - b, and the next round makes
      // (a - b) - c.
      Node->Operands.push_back(ParseBinary(Level + 1));
      Left = Over(std::move(Node));
    }
  }

  TExprPtr ParseUnary() {
    if (Peek().Is("-") || Peek().Is("!")) {
      // ParseUnary calls itself without passing through ParseExpression, so a run such as "!!!!x"
      // has to be counted here.
      const TLevel Level(*this, Peek());
      const TToken& Token = Advance();
      TExprPtr Operand = ParseUnary();
      // A negative literal is one constant.
      if (Token.Is("-") && Operand->Kind == TExprNode::Number) {
        // Parentheses leave no node, so "-(5)" also becomes the constant -5, and a second minus in
        // front turns it back to 5.
        Operand->Value = -Operand->Value;
        Operand->Offset = Token.Offset;
        return Operand;
      }
      auto Node = MakeNode(Token.Is("-") ? TExprNode::Negate : TExprNode::Not, Token);
      Node->Operands.push_back(std::move(Operand));
      return Over(std::move(Node));
    }
    return ParsePrimary();
  }

  TExprPtr ParsePrimary() {
    const TToken& Token = Peek();
    if (Token.Kind == TTokenKind::Number) {
      Advance();
      auto Node = MakeNode(TExprNode::Number, Token);
      const auto Value = ParseFloat(Token.Text);
      if (!Value) Fail(Token, "expected a number that fits a 32-bit float, not " + Token.Text);
      Node->Value = *Value;
      return Node;
    }
    if (Token.Is("(")) {
      Advance();
      // Grouping survives only in the shape of the tree; the printer works out again where
      // parentheses are needed.
      TExprPtr Inner = ParseExpression();
      ExpectSymbol(")");
      return Inner;
    }
    // A name is a call only by the "(" after it. Neither the name nor the number of arguments is
    // checked here.
    if (Token.Kind == TTokenKind::Identifier && Tokens[Position + 1].Is("(")) {
      auto Node = MakeNode(TExprNode::Call, Advance());
      Node->Name = Token.Text;
      Advance();
      if (!Peek().Is(")")) {
        // After a comma an expression is required, so "f(a,)" fails at the ")".
        Node->Operands.push_back(ParseExpression());
        while (Peek().Is(",")) {
          Advance();
          Node->Operands.push_back(ParseExpression());
        }
      }
      ExpectSymbol(")");
      return Over(std::move(Node));
    }
    if (Token.Kind == TTokenKind::Identifier) return ParseReference();
    Fail(Token, "expected an expression");
  }

  // A bare name, "Name.Property" or "Name.Property.Element".
  TExprPtr ParseReference() {
    const TToken& First = Expect("a name", TTokenKind::Identifier);
    auto Node = MakeNode(TExprNode::Reference, First);
    Node->Path.push_back(First.Text);
    // Stops at three parts; a further dot is left for the caller, which does not expect one.
    while (Peek().Is(".") && Node->Path.size() < 3) {
      Advance();
      const TToken& Part = Peek();
      // A number is accepted only as the third part: "Box.Rect.2" passes, "Box.2" does not.
      const bool ElementNumber = Node->Path.size() == 2 && Part.Kind == TTokenKind::Number;
      if (Part.Kind != TTokenKind::Identifier && !ElementNumber)
        Fail(Part, Node->Path.size() == 1 ? "expected a property name after '.'" : "expected an element after '.'");
      Node->Path.push_back(Advance().Text);
    }
    return Node;
  }

  TExprPtr MakeNode(TExprNode::TKind Kind, const TToken& Token) const {
    auto Node = std::make_unique<TExprNode>();
    Node->Kind = Kind;
    Node->Offset = Token.Offset;
    return Node;
  }

  const TToken& Peek() const { return Tokens[Position]; }
  const TToken& Advance() {
    const TToken& Token = Tokens[Position];
    // The cursor never passes the End token, so Peek always has a token to return. This relies on
    // the tokenizer putting End last.
    if (Token.Kind != TTokenKind::End) ++Position;
    return Token;
  }
  void ExpectSymbol(const char* Symbol) {
    if (!Peek().Is(Symbol)) Fail(Peek(), std::string("expected '") + Symbol + "'");
    Advance();
  }
  const TToken& Expect(const char* What, TTokenKind Kind) {
    if (Peek().Kind != Kind) Fail(Peek(), std::string("expected ") + What);
    return Advance();
  }
  [[noreturn]] void Fail(const TToken& Token, const std::string& Message) const {
    const std::string Found = Token.Kind == TTokenKind::End ? "the end" : "'" + Token.Text + "'";
    Source.Fail(Token.Offset, Message + ", found " + Found);
  }

  const TExpressionSource& Source;
  std::vector<TToken> Tokens;
  std::size_t Position = 0;
  // Levels of recursion open at the moment, changed only by TLevel.
  int Depth = 0;
};

} // namespace

std::unique_ptr<TStatement> ParseExpressionProgram(const TExpressionSource& Source) {
  return TParser(Source).ParseProgram();
}

} // namespace quor::tools
