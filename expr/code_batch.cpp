// Running code for a batch of lanes: whether the lanes may run together, and the run.
//
// The lanes run together only when nothing one lane does can reach another through a cell, when no
// lane can change the code, and when every instruction's effect is known before the run:
// - jumps go forward (no loops, so no lane counts against the frame's time limit, and each instruction
//   runs at most once per lane, in order), and none returns a result;
// - the stack is the same at each instruction on every way there (its depth, and which cell each store
//   target names), empty at the end, and code never pops what it did not push;
// - every cell code stores into is a 32-bit one, not the varying cell and not a jump's distance (a
//   constant, which code helpers store into, is a cell like others); code reads it only
//   where it has stored it on every way there, so no lane sees what an earlier one left, and an output
//   cell is stored on every way to the end;
// - no function draws random numbers (the lanes would draw them in another order), and no instruction's
//   kind was rewritten since the list's translation.
// Code that breaks a rule runs lane after lane through RunCode, which also reports the fatal errors.
// The cells code does not store into hold the same value in every lane and are read once per run.
#include "expr/code_batch.h"

#include "core/cell_access.h"
#include "expr/code_translation.h"
#include "expr/exp_func_call.h"
#include "expr/function_table.h"
#include "expr/operation_arithmetic.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quor {

enum class TStepKind : std::uint8_t { Nothing, Load, Copy, Combine, Zero, Jump, Compare, Call };

struct TCodeBatch::TStep {
  TStepKind Kind = TStepKind::Nothing;
  TOpCode Code = TOpCode::NotCode;      // Combine and Compare: the operation
  TCellWidth Width = TCellWidth::Word;  // Load
  std::uint8_t Arity = 0;               // Call
  std::int32_t Result = 0;              // the register written: a, or a call's first argument
  std::int32_t Operand = 0;             // the register read: b, or what Copy copies
  std::int32_t Destination = 0;         // Jump and Compare: the instruction jumped to, then its lane set
  std::int32_t Arrivals = -1;           // the lane set of the lanes that jump here, or -1
  std::int32_t Marks = -1;              // Copy into a cell stored on some ways only: the lanes that stored it
  const void* Source = nullptr;         // Load: a constant's or a cell's address
  float (*Compute)(const float*) = nullptr;
};

namespace {

using TStep = TCodeBatch::TStep;

// The lane sets before those of the jump destinations: the lanes at the step that runs, and the
// lanes that have jumped to the end.
constexpr std::int32_t RunningSet = 0, EndSet = 1;

struct TCellSpan {
  std::uintptr_t Begin = 0;
  std::uintptr_t Size = 0;
  bool Overlaps(const TCellSpan& Other) const { return Begin < Other.Begin + Other.Size && Other.Begin < Begin + Size; }
};
TCellSpan SpanOf(const void* Address, TCellWidth Width) {
  return {reinterpret_cast<std::uintptr_t>(Address), Width == TCellWidth::Byte ? 1u : Width == TCellWidth::Word ? 4u : 0u};
}

bool IsJump(TOpCode Code) { return Code >= TOpCode::JumpAlways && Code <= TOpCode::JumpOther; }

// What the stack holds and which stored cells are stored, on every way to an instruction.
struct TState {
  bool Reached = false;
  std::vector<std::int32_t> Stack;  // a number (Number) or the index of the stored cell a target names
  std::vector<bool> Stored;
};
constexpr std::int32_t Number = -1;

// The steps of code whose lanes may run together, found by following every way through it.
class TPlan {
public:
  TPlan(const std::vector<TOperation>& Operations, const float* Varying) : Operations(Operations), Varying(SpanOf(Varying, TCellWidth::Word)) {
    Usable = FindStoredCells() && Walk();
  }

  bool Usable = false;
  std::vector<TStep> Steps;
  std::vector<TCellSpan> Stored;  // stored cell K has register K
  std::vector<bool> StoredAlways;  // by stored cell: stored on every way to the end
  std::int32_t MaxDepth = 0;  // the stack's greatest depth
  std::int32_t VaryingRegister() const { return static_cast<std::int32_t>(Stored.size()); }
  // The register of stack slot Index.
  std::int32_t Slot(std::size_t Index) const { return VaryingRegister() + 1 + static_cast<std::int32_t>(Index); }

private:
  // The jump distances, which the run loop reads each time a jump runs. (Kinds are byte cells, which
  // no store here reaches; a constant is a value like any cell's: code that stores into it and then
  // runs it reads it back.)
  std::vector<TCellSpan> JumpDistances() const {
    std::vector<TCellSpan> Cells;
    for (const TOperation& Op : Operations)
      if (IsJump(Op.Code)) Cells.push_back(SpanOf(Op.Destination, TCellWidth::Word));
    return Cells;
  }

  // Every target's cell, reached or not: a read before a target further on must see it as stored.
  bool FindStoredCells() {
    const std::vector<TCellSpan> Fixed = JumpDistances();
    for (const TOperation& Op : Operations) {
      if (Op.Code != TOpCode::Target || IndexOfStored(Op.Cell) >= 0) continue;
      const TCellSpan Cell = SpanOf(Op.Cell, Op.Width);
      const auto Overlapped = [&Cell](const TCellSpan& Other) { return Other.Overlaps(Cell); };
      if (Op.Width != TCellWidth::Word || Cell.Overlaps(Varying) || std::any_of(Fixed.begin(), Fixed.end(), Overlapped) ||
          std::any_of(Stored.begin(), Stored.end(), Overlapped))
        return false;
      Stored.push_back(Cell);
    }
    return true;
  }
  std::int32_t IndexOfStored(const void* Address) const {
    for (std::size_t K = 0; K < Stored.size(); ++K)
      if (Stored[K].Begin == reinterpret_cast<std::uintptr_t>(Address)) return static_cast<std::int32_t>(K);
    return -1;
  }

  // The instructions in order: every way into one comes from an instruction before it.
  bool Walk() {
    const std::size_t Count = Operations.size();
    Steps.resize(Count);
    States.resize(Count + 1);
    States[0].Reached = true;
    States[0].Stored.assign(Stored.size(), false);
    for (Index = 0; Index < Count; ++Index)
      if (States[Index].Reached && !Visit(States[Index])) return false;
    const TState& End = States[Count];
    if (!End.Reached || !End.Stack.empty()) return false;
    StoredAlways = End.Stored;
    return true;
  }

  bool Visit(TState State) {
    const TOperation& Op = Operations[Index];
    TStep& Step = Steps[Index];
    if (Op.LiveKind && *Op.LiveKind != Op.Kind) return false;
    const std::size_t Depth = State.Stack.size();
    const auto PopNumbers = [&State](std::size_t Count) {
      for (std::size_t I = 0; I < Count; ++I) {
        if (State.Stack.empty() || State.Stack.back() != Number) return false;
        State.Stack.pop_back();
      }
      return true;
    };
    bool Jumps = false, FallsThrough = true;
    switch (Op.Code) {
    case TOpCode::Constant:
    case TOpCode::Read:
      if (Op.Code == TOpCode::Constant ? !ReadStep(Step, Op.Constant, TCellWidth::Word, State)
                                       : !ReadStep(Step, Op.Cell, Op.Width, State))
        return false;
      Step.Result = Slot(Depth);
      State.Stack.push_back(Number);
      break;
    case TOpCode::Target:
      State.Stack.push_back(IndexOfStored(Op.Cell));
      break;
    case TOpCode::Plus:
    case TOpCode::Minus:
    case TOpCode::Multiply:
    case TOpCode::Divide:
    case TOpCode::OtherBinary:
      if (!PopNumbers(2)) return false;
      Step = {.Kind = Op.Code == TOpCode::OtherBinary ? TStepKind::Zero : TStepKind::Combine, .Code = Op.Code,
              .Result = Slot(Depth - 2), .Operand = Slot(Depth - 1)};
      State.Stack.push_back(Number);
      break;
    case TOpCode::Assign: {
      if (!PopNumbers(1) || State.Stack.empty() || State.Stack.back() == Number) return false;
      const std::int32_t Cell = State.Stack.back();
      State.Stack.pop_back();
      State.Stored[static_cast<std::size_t>(Cell)] = true;
      Step = {.Kind = TStepKind::Copy, .Result = Cell, .Operand = Slot(Depth - 1)};
      break;
    }
    case TOpCode::JumpAlways:
    case TOpCode::JumpOther:
      if (!PopNumbers(Op.Code == TOpCode::JumpOther ? 2 : 0)) return false;
      Step = {.Kind = TStepKind::Jump};
      Jumps = true;
      FallsThrough = false;
      break;
    case TOpCode::JumpLess:
    case TOpCode::JumpGreater:
    case TOpCode::JumpLessEqual:
    case TOpCode::JumpGreaterEqual:
    case TOpCode::JumpNotEqual:
    case TOpCode::JumpEqual:
      if (!PopNumbers(2)) return false;
      Step = {.Kind = TStepKind::Compare, .Code = Op.Code, .Result = Slot(Depth - 2), .Operand = Slot(Depth - 1)};
      Jumps = true;
      break;
    case TOpCode::Call0:
    case TOpCode::Call1:
    case TOpCode::Call2:
    case TOpCode::Call3:
    case TOpCode::Sine:
    case TOpCode::Cosine:
    case TOpCode::SquareRoot:
    case TOpCode::Absolute:
    case TOpCode::Fraction:
    case TOpCode::Power: {
      if (Op.Kind == FuncRnd || Op.Kind == FuncRandom) return false;
      const std::uint8_t Arity = FunctionOfKind(Op.Kind).Arity;
      if (!PopNumbers(Arity)) return false;
      Step = {.Kind = TStepKind::Call, .Arity = Arity, .Result = Slot(Depth - Arity), .Compute = Op.Compute};
      State.Stack.push_back(Number);
      break;
    }
    default:  // returns, and what the run loop reports as fatal
      return false;
    }
    MaxDepth = std::max(MaxDepth, static_cast<std::int32_t>(State.Stack.size()));
    if (Jumps) {
      const std::int32_t Distance = *Op.Destination;
      if (Distance < 0) return false;
      const std::size_t Next = std::min(Index + static_cast<std::size_t>(Distance) + 1, Operations.size());
      Step.Destination = static_cast<std::int32_t>(Next);
      if (!Meet(States[Next], State)) return false;
    }
    return !FallsThrough || Meet(States[Index + 1], State);
  }

  // A read of a stored cell takes its register, one of the varying cell the varying register.
  bool ReadStep(TStep& Step, const void* Address, TCellWidth Width, const TState& State) const {
    const TCellSpan Cell = SpanOf(Address, Width);
    for (std::size_t K = 0; K < Stored.size(); ++K)
      if (Stored[K].Overlaps(Cell)) {
        if (Stored[K].Begin != Cell.Begin || Width != TCellWidth::Word || !State.Stored[K]) return false;
        Step = {.Kind = TStepKind::Copy, .Operand = static_cast<std::int32_t>(K)};
        return true;
      }
    if (Cell.Overlaps(Varying)) {
      if (Cell.Begin != Varying.Begin || Width != TCellWidth::Word) return false;
      Step = {.Kind = TStepKind::Copy, .Operand = VaryingRegister()};
      return true;
    }
    Step = {.Kind = TStepKind::Load, .Width = Width, .Source = Address};
    return true;
  }

  static bool Meet(TState& Into, const TState& From) {
    if (!Into.Reached) {
      Into = From;
      return true;
    }
    if (Into.Stack != From.Stack) return false;
    for (std::size_t K = 0; K < Into.Stored.size(); ++K) Into.Stored[K] = Into.Stored[K] && From.Stored[K];
    return true;
  }

  const std::vector<TOperation>& Operations;
  const TCellSpan Varying;
  std::vector<TState> States;  // one per instruction, then the end's
  std::size_t Index = 0;       // of the instruction Visit follows
};

// Masked steps: lanes outside the running set keep their values (a lane waiting at a later
// instruction still needs them). Every lane is worked out and the running ones' results are taken by
// their bits, so that the loops become the processor's vector operations.
float Masked(std::int32_t Running, float Value, float Kept) {
  const auto Mask = static_cast<std::uint32_t>(Running);
  return std::bit_cast<float>((std::bit_cast<std::uint32_t>(Value) & Mask) | (std::bit_cast<std::uint32_t>(Kept) & ~Mask));
}
void Fill(float* Into, float Value, const std::int32_t* Running, std::int32_t Count) {
  for (std::int32_t L = 0; L < Count; ++L) Into[L] = Masked(Running[L], Value, Into[L]);
}
void Copy(float* Into, const float* From, const std::int32_t* Running, std::int32_t Count) {
  for (std::int32_t L = 0; L < Count; ++L) Into[L] = Masked(Running[L], From[L], Into[L]);
}
template <typename Operation>
void Combine(float* A, const float* B, const std::int32_t* Running, std::int32_t Count, Operation Combined) {
  for (std::int32_t L = 0; L < Count; ++L) A[L] = Masked(Running[L], Combined(A[L], B[L]), A[L]);
}

void Mark(std::int32_t* Marks, const std::int32_t* Running, std::int32_t Count) {
  for (std::int32_t L = 0; L < Count; ++L) Marks[L] |= Running[L];
}

// The running lanes for which the condition holds go over to Arrivals; answers whether any did and
// leaves in Left whether any lane still runs.
template <typename Condition>
bool Divert(std::int32_t* Running, std::int32_t* Arrivals, const float* A, const float* B, std::int32_t Count,
            Condition Holds, bool& Left) {
  std::int32_t Moved = 0, Staying = 0;
  for (std::int32_t L = 0; L < Count; ++L) {
    const std::int32_t Jumps = Running[L] & -static_cast<std::int32_t>(Holds(A[L], B[L]));
    Arrivals[L] |= Jumps;
    Running[L] ^= Jumps;
    Moved |= Jumps;
    Staying |= Running[L];
  }
  Left = Staying != 0;
  return Moved != 0;
}

} // namespace

TCodeBatch::~TCodeBatch() = default;

std::unique_ptr<TCodeBatch> TCodeBatch::Make(const TQuorComponentList& Code, const float* Varying,
                                             std::span<const float* const> Outputs) {
  TPlan Plan(TranslationOf(Code).Plain, Varying);
  if (!Plan.Usable) return nullptr;
  std::unique_ptr<TCodeBatch> Batch(new TCodeBatch);
  Batch->Steps = std::move(Plan.Steps);
  // Each jump destination gets a lane set of its own, after the running and the end's.
  std::int32_t Sets = EndSet + 1;
  for (TStep& Step : Batch->Steps) {
    if (Step.Kind != TStepKind::Jump && Step.Kind != TStepKind::Compare) continue;
    const auto Destination = static_cast<std::size_t>(Step.Destination);
    if (Destination == Batch->Steps.size()) {
      Step.Destination = EndSet;
      continue;
    }
    TStep& Target = Batch->Steps[Destination];
    if (Target.Arrivals < 0) Target.Arrivals = Sets++;
    Step.Destination = Target.Arrivals;
  }
  // A cell stored on some ways only takes the value of the last lane that stored it: a lane set marks them.
  for (std::size_t K = 0; K < Plan.Stored.size(); ++K) {
    const std::int32_t Marks = Plan.StoredAlways[K] ? -1 : Sets++;
    Batch->StoredCells.push_back({reinterpret_cast<void*>(Plan.Stored[K].Begin), static_cast<std::int32_t>(K), Marks});
    for (TStep& Step : Batch->Steps)
      if (Step.Kind == TStepKind::Copy && Step.Result == static_cast<std::int32_t>(K)) Step.Marks = Marks;
  }
  Batch->LaneSets.assign(static_cast<std::size_t>(Sets) * MaxLanes, 0);
  Batch->Waiting.assign(static_cast<std::size_t>(Sets), false);
  Batch->VaryingRegister = Plan.VaryingRegister();
  Batch->Registers.assign(static_cast<std::size_t>(Plan.Slot(static_cast<std::size_t>(Plan.MaxDepth))) * MaxLanes, 0.0f);
  for (const float* Output : Outputs) {
    const auto Cell = std::find_if(Batch->StoredCells.begin(), Batch->StoredCells.end(),
                                   [Output](const TStoredCell& Stored) { return Stored.Address == Output; });
    const bool IsStored = Cell != Batch->StoredCells.end();
    // A lane whose code left the output alone would show an earlier lane's value.
    if (IsStored && Cell->Marks >= 0) return nullptr;
    Batch->OutputValues.push_back(IsStored ? Batch->Register(Cell->Register) : Output);
    Batch->OutputStrides.push_back(IsStored ? 1 : 0);
  }
  return Batch;
}

void TCodeBatch::Run(const float* Varying, std::int32_t Count) {
  std::copy_n(Varying, Count, Register(VaryingRegister));
  std::int32_t* const Running = Lanes(RunningSet);
  std::fill_n(Running, Count, -1);
  for (const TStoredCell& Cell : StoredCells)
    if (Cell.Marks >= 0) std::fill_n(Lanes(Cell.Marks), Count, 0);
  bool AnyRunning = true;
  for (const TStep& Step : Steps) {
    if (Step.Arrivals >= 0 && Waiting[static_cast<std::size_t>(Step.Arrivals)]) {
      std::int32_t* const Arrived = Lanes(Step.Arrivals);
      for (std::int32_t L = 0; L < Count; ++L) {
        Running[L] |= Arrived[L];
        Arrived[L] = 0;
      }
      Waiting[static_cast<std::size_t>(Step.Arrivals)] = false;
      AnyRunning = true;
    }
    if (!AnyRunning) continue;
    float* const A = Register(Step.Result);
    const float* const B = Register(Step.Operand);
    std::int32_t* const Arrivals = Lanes(Step.Destination);
    bool Jumped = false;
    switch (Step.Kind) {
    case TStepKind::Nothing: break;
    case TStepKind::Load: Fill(A, std::bit_cast<float>(ReadCellBits(Step.Source, Step.Width)), Running, Count); break;
    case TStepKind::Copy:
      Copy(A, B, Running, Count);
      if (Step.Marks >= 0) Mark(Lanes(Step.Marks), Running, Count);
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
    case TStepKind::Jump: Jumped = Divert(Running, Arrivals, A, B, Count, [](float, float) { return true; }, AnyRunning); break;
    case TStepKind::Compare:
      switch (Step.Code) {
      case TOpCode::JumpLess: Jumped = Divert(Running, Arrivals, A, B, Count, operation::Less, AnyRunning); break;
      case TOpCode::JumpGreater: Jumped = Divert(Running, Arrivals, A, B, Count, operation::Greater, AnyRunning); break;
      case TOpCode::JumpLessEqual: Jumped = Divert(Running, Arrivals, A, B, Count, operation::LessEqual, AnyRunning); break;
      case TOpCode::JumpGreaterEqual:
        Jumped = Divert(Running, Arrivals, A, B, Count, operation::GreaterEqual, AnyRunning);
        break;
      case TOpCode::JumpNotEqual: Jumped = Divert(Running, Arrivals, A, B, Count, operation::NotEqual, AnyRunning); break;
      default: Jumped = Divert(Running, Arrivals, A, B, Count, operation::Equal, AnyRunning); break;
      }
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
    if (Jumped) Waiting[static_cast<std::size_t>(Step.Destination)] = true;
  }
  for (const TStoredCell& Cell : StoredCells) {
    std::int32_t Last = Count - 1;
    if (Cell.Marks >= 0)
      for (const std::int32_t* Marked = Lanes(Cell.Marks); Last >= 0 && !Marked[Last];) --Last;
    if (Last >= 0) std::memcpy(Cell.Address, Register(Cell.Register) + Last, sizeof(float));
  }
}

} // namespace quor
