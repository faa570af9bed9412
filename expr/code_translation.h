// TCodeTranslation: a code list translated once into a flat array of operations, kept with the list
// and made again whenever the list's revision changes.
#pragma once

#include "core/list_cache.h"
#include "core/quor_component_list.h"
#include "core/property_types.h"

#include <cstdint>
#include <vector>

namespace quor {

enum class TOpCode : std::uint8_t {
  Constant,
  Read,       // a property cell's value, by Width
  Target,     // a property cell's store target
  Plus,
  Minus,
  Multiply,
  Divide,
  Assign,
  OtherBinary,  // pops both operands and pushes 0
  JumpAlways,
  JumpLess,
  JumpGreater,
  JumpLessEqual,
  JumpGreaterEqual,
  JumpNotEqual,
  JumpEqual,
  JumpReturn,
  JumpOther,  // pops both operands and jumps
  Call0,  // a function call by its arity, through the function table; Call1 in place on the top number
  Call1,
  Call2,
  Call3,
  // Functions computed in place on the top number without the table's call: the one-argument ones
  // and FuncPow (which pops its exponent first).
  Sine,
  Cosine,
  SquareRoot,
  Absolute,
  Fraction,
  Power,
  BadReference,  // the reference names no cell: fatal when it runs
  NotCode,       // the list holds a component that is no instruction: fatal when it runs
  // A constant or a 32-bit cell read followed by an arithmetic operation or a store: both instructions
  // in one operation, which then continues two instructions on. The second instruction keeps its own
  // operation for jumps that land on it; Kind and LiveKind are the second instruction's.
  PlusConstant,
  MinusConstant,
  MultiplyConstant,
  DivideConstant,
  AssignConstant,
  PlusRead,
  MinusRead,
  MultiplyRead,
  DivideRead,
  AssignRead,
  // A constant followed by a comparison jump; a taken jump goes on from the jump's own operation.
  LessConstant,
  GreaterConstant,
  LessEqualConstant,
  GreaterEqualConstant,
  NotEqualConstant,
  EqualConstant,
  // A 32-bit cell read followed by one of the constant pairs above: three instructions, with Second
  // the constant's cell; Kind and LiveKind are the third instruction's.
  PlusReadConstant,
  MinusReadConstant,
  MultiplyReadConstant,
  DivideReadConstant,
  LessReadConstant,
  GreaterReadConstant,
  LessEqualReadConstant,
  GreaterEqualReadConstant,
  NotEqualReadConstant,
  EqualReadConstant,
  // TExpPropPtr, then a constant or a 32-bit cell read, then OpAssign: the store without the stack;
  // Second is the constant or the cell read, Kind and LiveKind are the OpAssign's.
  StoreConstant,
  StoreRead,
  // A function call with arguments followed by OpAssign: the result goes straight into the target
  // below the arguments (a call without arguments pushes, and could meet the stack's bound); Second is
  // the OpAssign's Kind cell.
  Call1Assign,
  Call2Assign,
  Call3Assign,
  // In the fused operations below, Kind and LiveKind are those of the call or the arithmetic operation.
  // A constant followed by a call of FuncPow: the top number raised to the constant (x^2 ... x^8).
  PowerConstant,
  // Two constants followed by a call of FuncClamp: the top number clamped between them; Constant is
  // the first constant's cell (the minimum), Second the other's.
  ClampConstants,
  // A 32-bit cell read followed by a fused cell pair: both operands read from their cells; Second is
  // the pair's cell.
  PlusReadRead,
  MinusReadRead,
  MultiplyReadRead,
  DivideReadRead,
  // An arithmetic operation, on the stack's top two or as a fused constant or cell pair, followed by
  // OpAssign: the result is stored into the target below; Second is the OpAssign's Kind cell.
  PlusAssign,
  MinusAssign,
  MultiplyAssign,
  DivideAssign,
  PlusConstantAssign,
  MinusConstantAssign,
  MultiplyConstantAssign,
  DivideConstantAssign,
  PlusReadAssign,
  MinusReadAssign,
  MultiplyReadAssign,
  DivideReadAssign,
  End,  // after the last operation
};

// One instruction as the run loop executes it. The cells that code (or anything else that writes
// property cells) may change while code runs, Constant, Kind and Destination, are read through
// pointers into the instruction at every execution; a Kind that differs from the one translated
// makes the loop translate that instruction again. Property references change only through
// SetProperty or the instructions' setters, which revise the list.
struct TOperation {
  TOpCode Code = TOpCode::NotCode;
  std::uint8_t Kind = 0;                    // binary operations, jumps and calls: Kind as translated
  TCellWidth Width = TCellWidth::None;      // Read and Target
  const std::uint8_t* LiveKind = nullptr;   // binary operations, jumps and calls
  union {
    const float* Constant;                  // Constant
    void* Cell;                             // Read and Target
    const std::int32_t* Destination;        // jumps
    float (*Compute)(const float*);         // calls
  };
  const void* Second = nullptr;             // fused operations: see TOpCode
  TQuorComponent* Instruction = nullptr;

  TOperation() : Cell(nullptr) {}
};

TOperation TranslateInstruction(TQuorComponent& Item);

class TCodeTranslation : public TListCache {
public:
  explicit TCodeTranslation(const TQuorComponentList& List);

  // One per instruction, then End.
  std::vector<TOperation> Operations;
};

// The list's translation, made again first when the list has changed since.
TCodeTranslation& TranslationOf(const TQuorComponentList& List);

} // namespace quor
