// TRemoveModel: removes the current model (deferred to the end of the model pass).
#pragma once

#include "core/command.h"

namespace quor {

class TRemoveModel : public TCommand {
public:
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }
};

} // namespace quor
