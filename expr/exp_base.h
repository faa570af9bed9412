// TExpBase: the base of the code components, each one instruction of the expression machine.
#pragma once

#include "core/quor_component.h"

namespace quor {

// Not a command: code lists run through RunCode, never ExecuteAll.
class TExpBase : public TQuorComponent {
public:
  virtual void Execute() = 0;
  TExpBase* AsCode() final { return this; }
};

} // namespace quor
