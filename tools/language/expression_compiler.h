// Compiling the expression language to the machine's code.
#pragma once

#include "tools/language/code_instruction.h"
#include "tools/language/component_names.h"
#include "tools/language/expression_source.h"

namespace quor::tools {

// Compiles Source: names lead to Names, "this" to This (none where code has no owner). The code
// leaves the stack as it found it; errors are fatal and located.
TCode CompileExpression(const TExpressionSource& Source, const TComponentNames& Names, TQuorComponent* This);

} // namespace quor::tools
