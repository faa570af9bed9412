// TCodeTranslation: a code list translated once into a flat array of operations, kept with the list
// and made again whenever the list's revision changes.
#pragma once

#include "core/list_cache.h"
#include "core/quor_component_list.h"
#include "core/property_types.h"

#include <cstdint>
#include <vector>

namespace quor {

// Every operation of the run loop, in the order of TOpCode: the same list makes the loop's table of
// labels (expr/expression_machine.cpp), so that the two cannot fall out of step.
#define QUOR_OP_CODES(Op) \
  Op(Constant)                                                                                                \
  Op(Read)  /* a property cell's value, by Width */                                                           \
  Op(Target)  /* a property cell's store target */                                                            \
  Op(Plus)                                                                                                    \
  Op(Minus)                                                                                                   \
  Op(Multiply)                                                                                                \
  Op(Divide)                                                                                                  \
  Op(Assign)                                                                                                  \
  Op(OtherBinary)  /* pops both operands and pushes 0 */                                                      \
  Op(JumpAlways)                                                                                              \
  Op(JumpLess)                                                                                                \
  Op(JumpGreater)                                                                                             \
  Op(JumpLessEqual)                                                                                           \
  Op(JumpGreaterEqual)                                                                                        \
  Op(JumpNotEqual)                                                                                            \
  Op(JumpEqual)                                                                                               \
  Op(JumpReturn)                                                                                              \
  Op(JumpOther)  /* pops both operands and jumps */                                                           \
  Op(Call0)  /* a function call by its arity, through the function table; Call1 in place on the top number */ \
  Op(Call1)                                                                                                   \
  Op(Call2)                                                                                                   \
  Op(Call3)                                                                                                   \
  /* Functions computed in place on the top number without the table's call: the one-argument ones */         \
  /* and FuncPow (which pops its exponent first). */                                                          \
  Op(Sine)                                                                                                    \
  Op(Cosine)                                                                                                  \
  Op(SquareRoot)                                                                                              \
  Op(Absolute)                                                                                                \
  Op(Fraction)                                                                                                \
  Op(Power)                                                                                                   \
  Op(BadReference)  /* the reference names no cell: fatal when it runs */                                     \
  Op(NotCode)  /* the list holds a component that is no instruction: fatal when it runs */                    \
  /* A constant or a 32-bit cell read followed by an arithmetic operation or a store: both instructions */    \
  /* in one operation, which then continues two instructions on. The second instruction keeps its own */      \
  /* operation for jumps that land on it; Kind and LiveKind are the second instruction's. */                  \
  Op(PlusConstant)                                                                                            \
  Op(MinusConstant)                                                                                           \
  Op(MultiplyConstant)                                                                                        \
  Op(DivideConstant)                                                                                          \
  Op(AssignConstant)                                                                                          \
  Op(PlusRead)                                                                                                \
  Op(MinusRead)                                                                                               \
  Op(MultiplyRead)                                                                                            \
  Op(DivideRead)                                                                                              \
  Op(AssignRead)                                                                                              \
  /* A constant followed by a comparison jump; a taken jump goes on from the jump's own operation. */         \
  Op(LessConstant)                                                                                            \
  Op(GreaterConstant)                                                                                         \
  Op(LessEqualConstant)                                                                                       \
  Op(GreaterEqualConstant)                                                                                    \
  Op(NotEqualConstant)                                                                                        \
  Op(EqualConstant)                                                                                           \
  /* A 32-bit cell read followed by one of the constant pairs above: three instructions, with Second */       \
  /* the constant's cell; Kind and LiveKind are the third instruction's. */                                   \
  Op(PlusReadConstant)                                                                                        \
  Op(MinusReadConstant)                                                                                       \
  Op(MultiplyReadConstant)                                                                                    \
  Op(DivideReadConstant)                                                                                      \
  Op(LessReadConstant)                                                                                        \
  Op(GreaterReadConstant)                                                                                     \
  Op(LessEqualReadConstant)                                                                                   \
  Op(GreaterEqualReadConstant)                                                                                \
  Op(NotEqualReadConstant)                                                                                    \
  Op(EqualReadConstant)                                                                                       \
  /* TExpPropPtr, then a constant or a 32-bit cell read, then OpAssign: the store without the stack; */       \
  /* Second is the constant or the cell read, Kind and LiveKind are the OpAssign's. */                        \
  Op(StoreConstant)                                                                                           \
  Op(StoreRead)                                                                                               \
  /* A function call with arguments followed by OpAssign: the result goes straight into the target */         \
  /* below the arguments (a call without arguments pushes, and could meet the stack's bound); Second is */    \
  /* the OpAssign's Kind cell. */                                                                             \
  Op(Call1Assign)                                                                                             \
  Op(Call2Assign)                                                                                             \
  Op(Call3Assign)                                                                                             \
  /* In the fused operations below, Kind and LiveKind are those of the call or the arithmetic operation. */   \
  /* A constant followed by a call of FuncPow: the top number raised to the constant (x^2 ... x^8). */        \
  Op(PowerConstant)                                                                                           \
  /* Two constants followed by a call of FuncClamp: the top number clamped between them; Constant is */       \
  /* the first constant's cell (the minimum), Second the other's. */                                          \
  Op(ClampConstants)                                                                                          \
  /* A 32-bit cell read followed by a fused cell pair: both operands read from their cells; Second is */      \
  /* the pair's cell. */                                                                                      \
  Op(PlusReadRead)                                                                                            \
  Op(MinusReadRead)                                                                                           \
  Op(MultiplyReadRead)                                                                                        \
  Op(DivideReadRead)                                                                                          \
  /* An arithmetic operation, on the stack's top two or as a fused constant or cell pair, followed by */      \
  /* OpAssign: the result is stored into the target below; Second is the OpAssign's Kind cell. */             \
  Op(PlusAssign)                                                                                              \
  Op(MinusAssign)                                                                                             \
  Op(MultiplyAssign)                                                                                          \
  Op(DivideAssign)                                                                                            \
  Op(PlusConstantAssign)                                                                                      \
  Op(MinusConstantAssign)                                                                                     \
  Op(MultiplyConstantAssign)                                                                                  \
  Op(DivideConstantAssign)                                                                                    \
  Op(PlusReadAssign)                                                                                          \
  Op(MinusReadAssign)                                                                                         \
  Op(MultiplyReadAssign)                                                                                      \
  Op(DivideReadAssign)                                                                                        \
  Op(End)  /* after the last operation */

enum class TOpCode : std::uint8_t {
#define QUOR_OP_CODE_ENUMERATOR(Name) Name,
  QUOR_OP_CODES(QUOR_OP_CODE_ENUMERATOR)
#undef QUOR_OP_CODE_ENUMERATOR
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
  // One per instruction as translated alone, before pairs were fused: what a batch run reads.
  std::vector<TOperation> Plain;
};

// The list's translation, made again first when the list has changed since.
TCodeTranslation& TranslationOf(const TQuorComponentList& List);

} // namespace quor
