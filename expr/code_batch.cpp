// A batch of lanes running code together: every step over all of them, masked by the running ones.
#include "expr/code_batch.h"

#include "core/cell_access.h"
#include "expr/function_table.h"
#include "expr/operation_arithmetic.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quor {
namespace {

// Four lanes at a time, as one vector of the processor: every step takes every lane up to Count
// rounded up to whole groups (the lanes past Count are never running, so work on them is dropped).
using TFour = float __attribute__((vector_size(16)));
using TFourMasks = std::int32_t __attribute__((vector_size(16)));
constexpr std::int32_t Group = 4;
static_assert(TCodeBatch::MaxLanes % Group == 0);

template <typename TVector, typename TLane>
TVector Load(const TLane* Lanes) {
  TVector Vector;
  std::memcpy(&Vector, Lanes, sizeof Vector);
  return Vector;
}
template <typename TVector, typename TLane>
void Store(TLane* Lanes, const TVector& Vector) {
  std::memcpy(Lanes, &Vector, sizeof Vector);
}

// Lanes outside the running set keep their values (a lane waiting at a later instruction still needs
// them): the running lanes' results are taken by their bits.
template <typename Four>
void Masked(float* Into, const std::int32_t* Running, std::int32_t Count, Four Value) {
  for (std::int32_t L = 0; L < Count; L += Group) {
    const auto Mask = Load<TFourMasks>(Running + L);
    const TFourMasks Bits = (reinterpret_cast<TFourMasks>(Value(L)) & Mask) | (Load<TFourMasks>(Into + L) & ~Mask);
    Store(Into + L, reinterpret_cast<TFour>(Bits));
  }
}
void Fill(float* Into, float Value, const std::int32_t* Running, std::int32_t Count) {
  const TFour Values = {Value, Value, Value, Value};
  Masked(Into, Running, Count, [&](std::int32_t) { return Values; });
}
void Copy(float* Into, const float* From, const std::int32_t* Running, std::int32_t Count) {
  Masked(Into, Running, Count, [From](std::int32_t L) { return Load<TFour>(From + L); });
}
// The operations of the run loop, four lanes at once.
template <typename Operation>
void Combine(float* A, const float* B, const std::int32_t* Running, std::int32_t Count, Operation Combined) {
  Masked(A, Running, Count, [A, B, Combined](std::int32_t L) { return Combined(Load<TFour>(A + L), Load<TFour>(B + L)); });
}
// Into takes in the lanes of From.
void Join(std::int32_t* Into, const std::int32_t* From, std::int32_t Count) {
  for (std::int32_t L = 0; L < Count; L += Group) Store(Into + L, Load<TFourMasks>(Into + L) | Load<TFourMasks>(From + L));
}
bool AnyOf(const TFourMasks& Masks) { return (Masks[0] | Masks[1] | Masks[2] | Masks[3]) != 0; }

// The running lanes for which the condition holds go over to Arrivals; answers whether any did and
// leaves in Left whether any lane still runs.
bool Divert(std::int32_t* Running, std::int32_t* Arrivals, const float* A, const float* B, std::int32_t Count,
            std::uint8_t Condition, bool& Left) {
  const auto Chosen = [Condition](std::uint8_t Bit) { return (Condition & Bit) ? -1 : 0; };
  const std::int32_t IfLess = Chosen(TCodeBatch::IfLess), IfGreater = Chosen(TCodeBatch::IfGreater);
  const std::int32_t IfUnordered = Chosen(TCodeBatch::IfUnordered), Inverted = Chosen(TCodeBatch::Inverted);
  TFourMasks Moved = {}, Staying = {};
  for (std::int32_t L = 0; L < Count; L += Group) {
    const TFour X = Load<TFour>(A + L), Y = Load<TFour>(B + L);
    const TFourMasks Holds = ((X < Y) & IfLess) | ((X > Y) & IfGreater) | (~((X == X) & (Y == Y)) & IfUnordered);
    const TFourMasks Jumps = Load<TFourMasks>(Running + L) & (Holds ^ Inverted);
    const TFourMasks Stays = Load<TFourMasks>(Running + L) & ~Jumps;
    Store(Arrivals + L, Load<TFourMasks>(Arrivals + L) | Jumps);
    Store(Running + L, Stays);
    Moved |= Jumps;
    Staying |= Stays;
  }
  Left = AnyOf(Staying);
  return AnyOf(Moved);
}

} // namespace

void TCodeBatch::Run(const float* Varying, std::int32_t Count) {
  std::copy_n(Varying, Count, Register(VaryingRegister));
  std::int32_t* const Running = Lanes(RunningSet);
  std::fill_n(Running, Count, -1);
  std::fill(Running + Count, Running + (Count + Group - 1) / Group * Group, 0);
  for (const TStoredCell& Cell : StoredCells)
    if (Cell.Marks >= 0) std::fill_n(Lanes(Cell.Marks), Count, 0);
  bool AnyRunning = true;
  for (const TStep& Step : Steps) {
    if (Step.Arrivals >= 0 && Waiting[static_cast<std::size_t>(Step.Arrivals)]) {
      std::int32_t* const Arrived = Lanes(Step.Arrivals);
      Join(Running, Arrived, Count);
      std::fill_n(Arrived, Count, 0);
      Waiting[static_cast<std::size_t>(Step.Arrivals)] = 0;
      AnyRunning = true;
    }
    if (!AnyRunning) continue;
    float* const A = Register(Step.Result);
    const float* const B = Register(Step.Operand);
    switch (Step.Kind) {
    case TStepKind::Nothing: break;
    case TStepKind::Load: Fill(A, std::bit_cast<float>(ReadCellBits(Step.Source, Step.Width)), Running, Count); break;
    case TStepKind::Copy:
      Copy(A, B, Running, Count);
      if (Step.Marks >= 0) Join(Lanes(Step.Marks), Running, Count);
      break;
    case TStepKind::Zero: Fill(A, 0.0f, Running, Count); break;
    case TStepKind::Combine:
      switch (Step.Code) {
      case TOpCode::Plus: Combine(A, B, Running, Count, operation::Sum); break;
      case TOpCode::Minus: Combine(A, B, Running, Count, operation::Difference); break;
      case TOpCode::Multiply: Combine(A, B, Running, Count, operation::Product); break;
      default: Combine(A, B, Running, Count, operation::Quotient); break;
      }
      break;
    case TStepKind::Jump:
      if (Divert(Running, Lanes(Step.Destination), A, B, Count, Step.Condition, AnyRunning))
        Waiting[static_cast<std::size_t>(Step.Destination)] = 1;
      break;
    case TStepKind::Call:
      // Lane by lane, and only the running ones: a call costs more than the test.
      for (std::int32_t L = 0; L < Count; ++L) {
        if (!Running[L]) continue;
        float Arguments[MaxArity] = {};
        for (std::int32_t I = 0; I < Step.Arity; ++I) Arguments[I] = A[I * MaxLanes + L];
        A[L] = Step.Compute(Arguments);
      }
      break;
    }
  }
  for (const TStoredCell& Cell : StoredCells) {
    std::int32_t Last = Count - 1;
    if (Cell.Marks >= 0)
      for (const std::int32_t* Marked = Lanes(Cell.Marks); Last >= 0 && !Marked[Last];) --Last;
    if (Last >= 0) std::memcpy(Cell.Address, Register(Cell.Register) + Last, sizeof(float));
  }
}

} // namespace quor
