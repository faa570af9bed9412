// The expression machine: its module state and RunCode, which runs a code list once.
#pragma once

#include "core/quor_component_list.h"
#include "expr/expression_stack.h"

#include <cmath>

namespace quor {

// Shared by every code list and never cleared: well-formed code leaves it as it found it.
extern TExpressionStack ExpressionStack;
// Set only by JumpReturn; keeps its value across runs, including runs of empty lists.
extern float ResultRegister;

// Whether the value code returned counts as true, as conditions and loops read it: neither 0 nor NaN.
inline bool ResultHolds() { return ResultRegister != 0.0f && !std::isnan(ResultRegister); }

// Executes the code list once from its first element; the count is taken once. The list is
// translated on its first run and again after it (or one of its instructions, through SetProperty
// or a setter) has changed; see expr/code_translation.h.
void RunCode(const TQuorComponentList& CodeList);

} // namespace quor
