// Writing a syntax tree back as source of the expression language.
#pragma once

#include "tools/language/expression_ast.h"

#include <string>

namespace quor::tools {

// Source that parses back to the same tree: statements one per line, blocks indented, and a
// program that only returns a value written as that bare expression.
std::string PrintExpressionProgram(const TStatement& Program);

} // namespace quor::tools
