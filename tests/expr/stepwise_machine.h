// TStepwiseMachine: the expression machine as it ran before code lists were translated, one
// instruction at a time from its component; the yardstick of the differential test.
#pragma once

#include "core/quor_component_list.h"
#include "expr/property_cell.h"

#include <cstdint>
#include <vector>

namespace quor::test {

class TStepwiseMachine {
public:
  // Runs the list once; false when it took more than MaxSteps instructions (it is then abandoned).
  // Fatal errors are those of the machine.
  bool Run(const TQuorComponentList& Code, std::int64_t MaxSteps);

  float Result = 0;
  std::size_t Depth() const { return Stack.size(); }

private:
  struct TCell {
    bool HoldsTarget;
    float Value;
    TStoreTarget Target;
  };
  void Execute(TQuorComponent& Instruction);
  float PopNumber();
  TStoreTarget PopTarget();
  void Push(float Value) { Stack.push_back({false, Value, {}}); }

  std::vector<TCell> Stack;
  std::int32_t ProgramCounter = 0;
};

} // namespace quor::test
