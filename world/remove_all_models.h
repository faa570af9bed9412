// TRemoveAllModels: removes every live model; they leave their lists at the end of the model pass.
#pragma once

#include "core/command.h"

namespace quor {

class TRemoveAllModels : public TCommand {
public:
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }
};

} // namespace quor
