// TCodeBatch: code run for many lanes at once (the pixels of a bitmap's row), each instruction over
// every lane that reaches it, with the results that running the lanes one after another gives.
#pragma once

#include "core/quor_component_list.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace quor {

class TCodeBatch {
public:
  static constexpr std::int32_t MaxLanes = 256;

  // Code as a batch: Varying is the cell each lane sets before it runs (a pixel's position), Outputs
  // the cells whose values each lane leaves are read back. Null when running the lanes together could
  // give other results than RunCode lane after lane (see code_batch.cpp); code whose lists are empty
  // runs as a batch too.
  static std::unique_ptr<TCodeBatch> Make(const TQuorComponentList& Code, const float* Varying,
                                          std::span<const float* const> Outputs);
  ~TCodeBatch();

  // Runs Count lanes (1 to MaxLanes), lane L with Varying[L] in the varying cell. Afterwards every cell
  // the code stores into holds the last lane's value; the varying cell is left alone.
  void Run(const float* Varying, std::int32_t Count);
  // Output K's value after lane L ran.
  float Output(std::size_t K, std::int32_t Lane) const { return OutputValues[K][Lane * OutputStrides[K]]; }

  struct TStep;
  struct TStoredCell {
    void* Address;
    std::int32_t Register;
    std::int32_t Marks;  // a cell stored on some ways only: the lane set of the lanes that stored it, else -1
  };

private:
  TCodeBatch() = default;
  float* Register(std::int32_t Index) { return Registers.data() + static_cast<std::ptrdiff_t>(Index) * MaxLanes; }
  std::int32_t* Lanes(std::int32_t Set) { return LaneSets.data() + static_cast<std::ptrdiff_t>(Set) * MaxLanes; }

  std::vector<TStep> Steps;
  std::vector<TStoredCell> StoredCells;
  std::int32_t VaryingRegister = 0;
  std::vector<float> Registers;
  // Lane set 0 holds the lanes at the step that runs; set N + 1 those waiting for the N-th jump
  // destination (0 or -1 each).
  std::vector<std::int32_t> LaneSets;
  std::vector<bool> Waiting;
  std::vector<const float*> OutputValues;
  std::vector<std::int32_t> OutputStrides;
};

} // namespace quor
