// Compiling the expression language to the machine's code.
#pragma once

#include "tools/language/code_instruction.h"
#include "tools/language/component_names.h"
#include "tools/language/expression_source.h"

namespace quor::tools {

class TLocalVariables;

// Compiles Source: names lead to Names, "this" to This (none where code has no owner), and each
// local variable the code declares to the variable Locals gives it (without Locals, code cannot
// declare any). The code leaves the stack as it found it; errors are fatal and located.
TCode CompileExpression(const TExpressionSource& Source, const TComponentNames& Names, TQuorComponent* This,
                        TLocalVariables* Locals = nullptr);

} // namespace quor::tools
