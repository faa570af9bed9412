// TCodeBatch: code run for many lanes at once (the pixels of a bitmap's row), each instruction over
// every lane that reaches it, with the results that running the lanes one after another gives.
#pragma once

#include "core/quor_component_list.h"
#include "expr/code_translation.h"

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
  // give other results than RunCode lane after lane (see code_batch_plan.cpp); code whose lists are empty
  // runs as a batch too.
  static std::unique_ptr<TCodeBatch> Make(const TQuorComponentList& Code, const float* Varying,
                                          std::span<const float* const> Outputs);

  // Runs Count lanes (1 to MaxLanes), lane L with Varying[L] in the varying cell. Afterwards every cell
  // the code stores into holds the last lane's value; the varying cell is left alone.
  void Run(const float* Varying, std::int32_t Count);
  // Output K's value after lane L ran.
  float Output(std::size_t K, std::int32_t Lane) const { return OutputLanes[K].Values[Lane * OutputLanes[K].Stride]; }

  // What one instruction does to the running lanes: all of them, registers of MaxLanes floats.
  enum class TStepKind : std::uint8_t { Nothing, Load, Copy, Combine, Zero, Jump, Call };
  // A jump's condition: the lanes where one of the chosen comparisons of a and b holds jump, or,
  // Inverted, those where none does.
  static constexpr std::uint8_t IfLess = 1, IfGreater = 2, IfUnordered = 4, Inverted = 8;
  struct TStep {
    TStepKind Kind = TStepKind::Nothing;
    TOpCode Code = TOpCode::NotCode;      // Combine: the operation
    TCellWidth Width = TCellWidth::Word;  // Load
    std::uint8_t Arity = 0;               // Call
    std::uint8_t Condition = 0;           // Jump
    std::int32_t Result = 0;              // the register written: a, or a call's first argument
    std::int32_t Operand = 0;             // the register read: b, or what Copy copies
    std::int32_t Destination = 0;         // Jump: the instruction jumped to, then its lane set
    std::int32_t Arrivals = -1;           // the lane set of the lanes that jump here, or -1
    std::int32_t Marks = -1;              // Copy into a cell stored on some ways only: the lanes that stored it
    const void* Source = nullptr;         // Load: a constant's or a cell's address
    float (*Compute)(const float*) = nullptr;
  };
  // The lane sets: the lanes at the step that runs, those that jumped to the end, then those that
  // jumped to each destination and those that stored each cell stored on some ways only.
  static constexpr std::int32_t RunningSet = 0, EndSet = 1, FirstArrivalSet = 2;

private:
  struct TStoredCell {
    void* Address;
    std::int32_t Register;
    std::int32_t Marks;  // a cell stored on some ways only: the lane set of the lanes that stored it, else -1
  };

  TCodeBatch() = default;
  float* Register(std::int32_t Index) { return Registers.data() + static_cast<std::ptrdiff_t>(Index) * MaxLanes; }
  std::int32_t* Lanes(std::int32_t Set) { return LaneSets.data() + static_cast<std::ptrdiff_t>(Set) * MaxLanes; }

  std::vector<TStep> Steps;
  std::vector<TStoredCell> StoredCells;
  std::int32_t VaryingRegister = 0;
  std::vector<float> Registers;
  // MaxLanes per lane set, 0 or -1 each.
  std::vector<std::int32_t> LaneSets;
  std::vector<std::uint8_t> Waiting;  // by lane set: whether a lane jumped there
  // Where output K's lanes are: a stored cell's register (Stride 1), else the cell itself (Stride 0).
  struct TOutput {
    const float* Values;
    std::int32_t Stride;
  };
  std::vector<TOutput> OutputLanes;
};

} // namespace quor
