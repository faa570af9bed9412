// TSetModelState: moves the current model into a state, leaving the one it was in.
#pragma once

#include "core/command.h"
#include "world/model_state.h"

namespace quor {

class TSetModelState : public TCommand {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Entering the state the model is already in leaves it and enters it again.
  void Execute() override;
  bool KeepsToCurrentModel() const override { return true; }

  TModelState* State = nullptr;
};

} // namespace quor
