// Parsing the expression language into its syntax tree.
#pragma once

#include "tools/language/expression_ast.h"
#include "tools/language/expression_source.h"

namespace quor::tools {

// The whole source as one block of statements. A source that is a single expression (such as
// "Score > 10") reads as "return Score > 10;". Syntax errors are fatal and located.
std::unique_ptr<TStatement> ParseExpressionProgram(const TExpressionSource& Source);

} // namespace quor::tools
