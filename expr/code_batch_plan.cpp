// Whether a batch of lanes may run code together, and the steps they take.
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

#include <algorithm>
#include <array>
#include <bitset>

namespace quor {

namespace {

using TStep = TCodeBatch::TStep;
using TStepKind = TCodeBatch::TStepKind;

struct TCellSpan {
  std::uintptr_t Begin = 0;
  std::uintptr_t Size = 0;
  bool Overlaps(const TCellSpan& Other) const { return Begin < Other.Begin + Other.Size && Other.Begin < Begin + Size; }
};
TCellSpan SpanOf(const void* Address, TCellWidth Width) {
  return {reinterpret_cast<std::uintptr_t>(Address), Width == TCellWidth::Byte ? 1u : Width == TCellWidth::Word ? 4u : 0u};
}

// A jump's condition as the comparisons it takes in (see TCodeBatch::TStep::Condition), the same
// truth as the run loop's conditions for every pair of operands, NaNs too.
std::uint8_t ConditionOf(TOpCode Code) {
  using C = TCodeBatch;
  switch (Code) {
  case TOpCode::JumpLess: return C::IfLess | C::IfUnordered;
  case TOpCode::JumpGreater: return C::IfGreater;
  case TOpCode::JumpLessEqual: return C::IfGreater | C::Inverted;
  case TOpCode::JumpGreaterEqual: return C::IfLess | C::IfUnordered | C::Inverted;
  case TOpCode::JumpNotEqual: return C::IfLess | C::IfGreater;
  case TOpCode::JumpEqual: return C::IfLess | C::IfGreater | C::Inverted;
  default: return C::Inverted;  // always
  }
}

bool InRange(TOpCode Code, TOpCode First, TOpCode Last) { return Code >= First && Code <= Last; }
bool IsJump(TOpCode Code) { return InRange(Code, TOpCode::JumpAlways, TOpCode::JumpOther); }

// Code lists hold at most this many instructions, so no stack is deeper and no more cells are stored.
constexpr std::size_t MostInstructions = 255;

// A stack's slots: a number (Number) or the index of the stored cell a target names.
class TSlots {
public:
  bool empty() const { return Count == 0; }
  std::size_t size() const { return Count; }
  std::int32_t back() const { return Slots[Count - 1]; }
  void pop_back() { --Count; }
  void push_back(std::int32_t Slot) { Slots[Count++] = static_cast<std::int16_t>(Slot); }
  bool operator==(const TSlots& Other) const {
    return Count == Other.Count && std::equal(Slots.begin(), Slots.begin() + Count, Other.Slots.begin());
  }

private:
  std::array<std::int16_t, MostInstructions> Slots{};
  std::size_t Count = 0;
};
constexpr std::int32_t Number = -1;

// What the stack holds and which stored cells are stored, on every way to an instruction.
struct TState {
  bool Reached = false;
  TSlots Stack;
  std::bitset<MostInstructions> Stored;
};

// The steps of code whose lanes may run together, found by following every way through it.
class TPlan {
public:
  TPlan(const std::vector<TOperation>& Operations, const float* Varying) : Operations(Operations), Varying(SpanOf(Varying, TCellWidth::Word)) {
    Usable = Operations.size() <= MostInstructions && FindStoredCells() && Walk();
  }

  bool Usable = false;
  std::vector<TStep> Steps;
  std::vector<TCellSpan> Stored;  // stored cell K has register K
  std::bitset<MostInstructions> StoredAlways;  // by stored cell: stored on every way to the end
  std::int32_t MaxDepth = 0;  // the stack's greatest depth
  std::int32_t VaryingRegister() const { return static_cast<std::int32_t>(Stored.size()); }
  // The register of stack slot Index.
  std::int32_t Slot(std::size_t Index) const { return VaryingRegister() + 1 + static_cast<std::int32_t>(Index); }

private:
  // Every target's cell, reached or not: a read before a target further on must see it as stored.
  // None may be a jump's distance, which the run loop reads each time the jump runs. (Kinds are byte
  // cells, which no store here reaches; a constant is a value like any cell's: code that stores into
  // it and then runs it reads it back.)
  bool FindStoredCells() {
    for (const TOperation& Op : Operations) {
      if (Op.Code != TOpCode::Target || IndexOfStored(Op.Cell) >= 0) continue;
      const TCellSpan Cell = SpanOf(Op.Cell, Op.Width);
      if (Op.Width != TCellWidth::Word || Cell.Overlaps(Varying)) return false;
      for (const TOperation& Jump : Operations)
        if (IsJump(Jump.Code) && Cell.Overlaps(SpanOf(Jump.Destination, TCellWidth::Word))) return false;
      for (const TCellSpan& Other : Stored)
        if (Other.Overlaps(Cell)) return false;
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
    for (Index = 0; Index < Count; ++Index)
      if (States[Index].Reached && !Visit(States[Index])) return false;
    const TState& End = States[Count];
    if (!End.Reached || !End.Stack.empty()) return false;
    StoredAlways = End.Stored;
    return true;
  }

  bool Visit(TState State) {
    const TOperation& Op = Operations[Index];
    const TOpCode Code = Op.Code;
    if (Op.LiveKind && *Op.LiveKind != Op.Kind) return false;
    const bool Binary = InRange(Code, TOpCode::Plus, TOpCode::Divide) || Code == TOpCode::OtherBinary;
    const bool Jump = InRange(Code, TOpCode::JumpAlways, TOpCode::JumpEqual) || Code == TOpCode::JumpOther;
    const bool Call = InRange(Code, TOpCode::Call0, TOpCode::Call3) || InRange(Code, TOpCode::Sine, TOpCode::Power);
    if (Call && (Op.Kind == FuncRnd || Op.Kind == FuncRandom)) return false;
    const std::size_t Pops = Call                                      ? FunctionOfKind(Op.Kind).Arity
                             : Binary || (Jump && Code != TOpCode::JumpAlways) ? 2
                             : Code == TOpCode::Assign                   ? 1
                                                                         : 0;
    for (std::size_t I = 0; I < Pops; ++I) {
      if (State.Stack.empty() || State.Stack.back() != Number) return false;
      State.Stack.pop_back();
    }
    // A result goes where the first operand was, the second operand lies above it.
    TStep& Step = Steps[Index];
    Step.Result = Slot(State.Stack.size());
    Step.Operand = Step.Result + 1;
    if (Code == TOpCode::Constant) {
      if (!ReadStep(Step, Op.Constant, TCellWidth::Word, State)) return false;
    } else if (Code == TOpCode::Read) {
      if (!ReadStep(Step, Op.Cell, Op.Width, State)) return false;
    } else if (Code == TOpCode::Target) {
      State.Stack.push_back(IndexOfStored(Op.Cell));
      return Meet(States[Index + 1], State);
    } else if (Binary) {
      Step.Kind = Code == TOpCode::OtherBinary ? TStepKind::Zero : TStepKind::Combine;
      Step.Code = Code;
    } else if (Call) {
      Step.Kind = TStepKind::Call;
      Step.Arity = static_cast<std::uint8_t>(Pops);
      Step.Compute = Op.Compute;
    } else if (Code == TOpCode::Assign) {
      if (State.Stack.empty() || State.Stack.back() == Number) return false;
      Step.Kind = TStepKind::Copy;
      Step.Operand = Step.Result;
      Step.Result = State.Stack.back();
      State.Stored[static_cast<std::size_t>(Step.Result)] = true;
      State.Stack.pop_back();
      return Meet(States[Index + 1], State);
    } else if (Jump) {
      Step.Kind = TStepKind::Jump;
      Step.Condition = ConditionOf(Code);
      // A jump that pops nothing compares nothing: it reads the first register, which always exists.
      if (Pops == 0) Step.Result = Step.Operand = 0;
      const std::int32_t Distance = *Op.Destination;
      if (Distance < 0) return false;
      const std::size_t Next = std::min(Index + static_cast<std::size_t>(Distance) + 1, Operations.size());
      Step.Destination = static_cast<std::int32_t>(Next);
      if (!Meet(States[Next], State)) return false;
      return Code == TOpCode::JumpAlways || Code == TOpCode::JumpOther || Meet(States[Index + 1], State);
    } else {
      return false;  // returns, and what the run loop reports as fatal
    }
    // What is left pushes a number.
    State.Stack.push_back(Number);
    MaxDepth = std::max(MaxDepth, static_cast<std::int32_t>(State.Stack.size()));
    return Meet(States[Index + 1], State);
  }

  // A read of a stored cell takes its register, one of the varying cell the varying register.
  bool ReadStep(TStep& Step, const void* Address, TCellWidth Width, const TState& State) const {
    const TCellSpan Cell = SpanOf(Address, Width);
    for (std::size_t K = 0; K < Stored.size(); ++K)
      if (Stored[K].Overlaps(Cell)) {
        if (Stored[K].Begin != Cell.Begin || Width != TCellWidth::Word || !State.Stored[K]) return false;
        Step.Kind = TStepKind::Copy;
        Step.Operand = static_cast<std::int32_t>(K);
        return true;
      }
    if (Cell.Overlaps(Varying)) {
      if (Cell.Begin != Varying.Begin || Width != TCellWidth::Word) return false;
      Step.Kind = TStepKind::Copy;
      Step.Operand = VaryingRegister();
      return true;
    }
    Step.Kind = TStepKind::Load;
    Step.Width = Width;
    Step.Source = Address;
    return true;
  }

  static bool Meet(TState& Into, const TState& From) {
    if (!Into.Reached) {
      Into = From;
      return true;
    }
    if (!(Into.Stack == From.Stack)) return false;
    Into.Stored &= From.Stored;
    return true;
  }

  const std::vector<TOperation>& Operations;
  const TCellSpan Varying;
  std::vector<TState> States;  // one per instruction, then the end's
  std::size_t Index = 0;       // of the instruction Visit follows
};

} // namespace

std::unique_ptr<TCodeBatch> TCodeBatch::Make(const TQuorComponentList& Code, const float* Varying,
                                             std::span<const float* const> Outputs) {
  TPlan Plan(TranslationOf(Code).Plain, Varying);
  if (!Plan.Usable) return nullptr;
  std::unique_ptr<TCodeBatch> Batch(new TCodeBatch);
  Batch->Steps = std::move(Plan.Steps);
  // Each jump destination gets a lane set of its own, after the running and the end's.
  std::int32_t Sets = FirstArrivalSet;
  for (TStep& Step : Batch->Steps) {
    if (Step.Kind != TStepKind::Jump) continue;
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
  Batch->Waiting.assign(static_cast<std::size_t>(Sets), 0);
  Batch->VaryingRegister = Plan.VaryingRegister();
  Batch->Registers.assign(static_cast<std::size_t>(Plan.Slot(static_cast<std::size_t>(Plan.MaxDepth))) * MaxLanes, 0.0f);
  for (const float* Output : Outputs) {
    const auto Cell = std::find_if(Batch->StoredCells.begin(), Batch->StoredCells.end(),
                                   [Output](const TStoredCell& Stored) { return Stored.Address == Output; });
    const bool IsStored = Cell != Batch->StoredCells.end();
    // A lane whose code left the output alone would show an earlier lane's value.
    if (IsStored && Cell->Marks >= 0) return nullptr;
    Batch->OutputLanes.push_back({IsStored ? Batch->Register(Cell->Register) : Output, IsStored ? 1 : 0});
  }
  return Batch;
}

} // namespace quor
