// TCommand: the base of every component that acts when its list is run.
#pragma once

#include "core/quor_component_list.h"

namespace quor {

class TCommand : public TQuorComponent {
public:
  virtual void Execute() = 0;
  TCommand* AsCommand() override { return this; }
};

} // namespace quor
