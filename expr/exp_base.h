// TExpBase: the base of the code components, each one instruction of the expression machine.
#pragma once

#include "core/quor_component.h"

namespace quor {

// Not a command: code lists run through RunCode (expr/expression_machine.h), never ExecuteAll. What
// each instruction does is the machine's translation of it (expr/code_translation.h).
class TExpBase : public TQuorComponent {
public:
  TExpBase* AsCode() final { return this; }
};

} // namespace quor
