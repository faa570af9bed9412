// Splitting expression code into tokens.
#include "tools/language/expression_lexer.h"

#include "core/project_format.h"

#include <cctype>
#include <cstring>

namespace quor::tools {
namespace {

bool IsIdentifierStart(char C) { return std::isalpha(static_cast<unsigned char>(C)) || C == '_'; }
bool IsIdentifierChar(char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; }
bool IsDigit(char C) { return std::isdigit(static_cast<unsigned char>(C)) != 0; }

// Longest first, so that "<=" is not read as "<" then "=".
constexpr const char* Symbols[] = {"<=", ">=", "==", "!=", "&&", "||", "+=", "-=", "*=", "/=", "(", ")", "{",
                                   "}",  ";",  ",",  ".",  "?",  ":",  "+",  "-",  "*",  "/",  "!", "<", ">", "="};

// Every number and every name that does not follow a '.' (the first name of a path, a function, a
// keyword) becomes at least one instruction of its own, so more of them than a code list holds
// cannot compile, and the rest need not be read. Other tokens are limited to a generous multiple.
constexpr std::size_t MaxInstructionTokens = MaxListCount;
constexpr std::size_t MaxTokens = 16 * static_cast<std::size_t>(MaxListCount);

std::size_t NumberLength(std::string_view Text, std::size_t Start) {
  std::size_t I = Start;
  while (I < Text.size() && IsDigit(Text[I])) ++I;
  if (I < Text.size() && Text[I] == '.') {
    ++I;
    while (I < Text.size() && IsDigit(Text[I])) ++I;
  }
  if (I < Text.size() && (Text[I] == 'e' || Text[I] == 'E')) {
    std::size_t J = I + 1;
    if (J < Text.size() && (Text[J] == '+' || Text[J] == '-')) ++J;
    if (J < Text.size() && IsDigit(Text[J])) {
      I = J;
      while (I < Text.size() && IsDigit(Text[I])) ++I;
    }
  }
  return I - Start;
}

} // namespace

std::vector<TToken> TokenizeExpression(const TExpressionSource& Source) {
  const std::string_view Text = Source.Text;
  std::vector<TToken> Tokens;
  std::size_t InstructionTokens = 0;
  std::size_t I = 0;
  while (true) {
    while (I < Text.size()) {
      if (std::isspace(static_cast<unsigned char>(Text[I]))) {
        ++I;
      } else if (Text.substr(I, 2) == "//") {
        while (I < Text.size() && Text[I] != '\n') ++I;
      } else {
        break;
      }
    }
    if (I == Text.size()) break;
    TToken Token;
    Token.Offset = I;
    const char C = Text[I];
    // A dot right after a name separates the parts of a property path ("Box.Rect.2").
    const bool AfterName = !Tokens.empty() && Tokens.back().Kind == TTokenKind::Identifier &&
                           Tokens.back().Offset + Tokens.back().Text.size() == I;
    if (IsDigit(C) || (C == '.' && !AfterName && I + 1 < Text.size() && IsDigit(Text[I + 1]))) {
      Token.Kind = TTokenKind::Number;
      Token.Text = std::string(Text.substr(I, NumberLength(Text, I)));
    } else if (IsIdentifierStart(C)) {
      std::size_t End = I;
      while (End < Text.size() && IsIdentifierChar(Text[End])) ++End;
      Token.Kind = TTokenKind::Identifier;
      Token.Text = std::string(Text.substr(I, End - I));
    } else {
      for (const char* Symbol : Symbols)
        if (Text.substr(I, std::strlen(Symbol)) == Symbol) {
          Token.Kind = TTokenKind::Symbol;
          Token.Text = Symbol;
          break;
        }
      if (Token.Text.empty()) Source.Fail(I, std::string("expected an expression, not '") + C + "'");
    }
    I += Token.Text.size();
    const bool AfterDot = !Tokens.empty() && Tokens.back().Is(".");
    if (Token.Kind != TTokenKind::Symbol && !AfterDot && ++InstructionTokens > MaxInstructionTokens)
      Source.FailTooManyInstructions(Token.Offset);
    if (Tokens.size() == MaxTokens)
      Source.Fail(Token.Offset, "the code is longer than a code list can hold: more than " + std::to_string(MaxTokens) +
                                    " tokens");
    Tokens.push_back(std::move(Token));
  }
  TToken End;
  End.Offset = Text.size();
  Tokens.push_back(End);
  return Tokens;
}

} // namespace quor::tools
