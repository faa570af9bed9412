// Tokens of the expression language.
#pragma once

#include "tools/language/expression_source.h"

#include <string>
#include <vector>

namespace quor::tools {

enum class TTokenKind { Number, Identifier, Symbol, End };

struct TToken {
  TTokenKind Kind = TTokenKind::End;
  std::string Text;  // the identifier, the symbol ("<=", "&&", "+=") or the number as written
  std::size_t Offset = 0;

  bool Is(const char* Symbol) const { return Kind == TTokenKind::Symbol && Text == Symbol; }
  bool IsWord(const char* Word) const { return Kind == TTokenKind::Identifier && Text == Word; }
};

// The tokens of Source, ending with an End token; "//" comments and white space are skipped.
std::vector<TToken> TokenizeExpression(const TExpressionSource& Source);

} // namespace quor::tools
