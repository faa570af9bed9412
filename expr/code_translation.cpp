// Translating code components into the operations of the machine's run loop.
#include "expr/code_translation.h"

#include "core/quor_component.h"

#include "expr/exp_constant.h"
#include "expr/exp_func_call.h"
#include "expr/exp_jump.h"
#include "expr/exp_op_binary.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"
#include "expr/function_table.h"
#include "expr/property_cell.h"

#include <initializer_list>

namespace quor {
namespace {

void Resolve(TOperation& Op, TOpCode Code, const TPropertyRef& Ref, const char* Access) {
  const TResolvedCell Resolved = ResolveCell(Ref, Access);
  Op.Code = Resolved.Error.empty() ? Code : TOpCode::BadReference;
  Op.Cell = Resolved.Cell.Address;
  Op.Width = Resolved.Cell.Width;
}

TOpCode BinaryCode(std::uint8_t Kind) {
  switch (Kind) {
  case OpPlus: return TOpCode::Plus;
  case OpMinus: return TOpCode::Minus;
  case OpMultiply: return TOpCode::Multiply;
  case OpDivide: return TOpCode::Divide;
  case OpAssign: return TOpCode::Assign;
  default: return TOpCode::OtherBinary;
  }
}

TOpCode JumpCode(std::uint8_t Kind) {
  if (Kind > JumpReturn) return TOpCode::JumpOther;
  return static_cast<TOpCode>(static_cast<std::uint8_t>(TOpCode::JumpAlways) + Kind);
}
static_assert(static_cast<int>(TOpCode::JumpReturn) - static_cast<int>(TOpCode::JumpAlways) == JumpReturn);

void WithKind(TOperation& Op, TOpCode Code, const std::uint8_t& Kind) {
  Op.Code = Code;
  Op.Kind = Kind;
  Op.LiveKind = &Kind;
}

// The functions the run loop computes in place; the others go through the table by their arity.
TOpCode CallCode(std::uint8_t Kind, std::uint8_t Arity) {
  switch (Kind) {
  case FuncSin: return TOpCode::Sine;
  case FuncCos: return TOpCode::Cosine;
  case FuncSqrt: return TOpCode::SquareRoot;
  case FuncAbs: return TOpCode::Absolute;
  case FuncFrac: return TOpCode::Fraction;
  case FuncPow: return TOpCode::Power;
  default: return static_cast<TOpCode>(static_cast<int>(TOpCode::Call0) + Arity);
  }
}

bool InRange(TOpCode Code, TOpCode First, TOpCode Last) { return Code >= First && Code <= Last; }

TOpCode Shifted(TOpCode Base, TOpCode Code, TOpCode Origin) {
  return static_cast<TOpCode>(static_cast<int>(Base) + static_cast<int>(Code) - static_cast<int>(Origin));
}

// Operations that fuse alike: those from First to Last become the ones from Fused on, in order.
struct TFamily {
  TOpCode First, Last, Fused;
};

// The fused code of Code's family, or End when Code belongs to none of them.
TOpCode FusedCode(TOpCode Code, std::initializer_list<TFamily> Families) {
  for (const TFamily& Family : Families)
    if (InRange(Code, Family.First, Family.Last)) return Shifted(Family.Fused, Code, Family.First);
  return TOpCode::End;
}

// Pairs that compiled code is full of (x * 4, v - 0.1, v > 0.5, the store of a value) become one operation.
void FusePair(TOperation& First, const TOperation& Second) {
  const bool Constant = First.Code == TOpCode::Constant;
  if (!Constant && !(First.Code == TOpCode::Read && First.Width == TCellWidth::Word)) return;
  if (InRange(Second.Code, TOpCode::Plus, TOpCode::Assign)) {
    First.Code = Shifted(Constant ? TOpCode::PlusConstant : TOpCode::PlusRead, Second.Code, TOpCode::Plus);
  } else if (Constant && InRange(Second.Code, TOpCode::JumpLess, TOpCode::JumpEqual)) {
    First.Code = Shifted(TOpCode::LessConstant, Second.Code, TOpCode::JumpLess);
  } else if (Constant && Second.Code == TOpCode::Power) {
    First.Code = TOpCode::PowerConstant;
  } else {
    return;
  }
  First.Kind = Second.Kind;
  First.LiveKind = Second.LiveKind;
}

// A 32-bit cell read followed by a constant or cell pair: x * 4, v > 0.5, v * v.
void FuseRead(TOperation& Read, const TOperation& Pair) {
  if (Read.Code != TOpCode::Read || Read.Width != TCellWidth::Word) return;
  const TOpCode Fused =
      FusedCode(Pair.Code, {{TOpCode::PlusConstant, TOpCode::DivideConstant, TOpCode::PlusReadConstant},
                            {TOpCode::LessConstant, TOpCode::EqualConstant, TOpCode::LessReadConstant},
                            {TOpCode::PlusRead, TOpCode::DivideRead, TOpCode::PlusReadRead}});
  if (Fused == TOpCode::End) return;
  Read.Code = Fused;
  const bool CellPair = InRange(Pair.Code, TOpCode::PlusRead, TOpCode::DivideRead);
  Read.Second = CellPair ? static_cast<const void*>(Pair.Cell) : Pair.Constant;
  Read.Kind = Pair.Kind;
  Read.LiveKind = Pair.LiveKind;
}

// A store target followed by a fused constant or cell store.
void FuseStore(TOperation& Target, const TOperation& Store) {
  if (Target.Code != TOpCode::Target) return;
  if (Store.Code == TOpCode::AssignConstant) {
    Target.Code = TOpCode::StoreConstant;
    Target.Second = Store.Constant;
  } else if (Store.Code == TOpCode::AssignRead) {
    Target.Code = TOpCode::StoreRead;
    Target.Second = Store.Cell;
  } else {
    return;
  }
  Target.Kind = Store.Kind;
  Target.LiveKind = Store.LiveKind;
}

// A function call whose result is stored at once: n = noise3(...), v = clamp(...).
void FuseCallStore(TOperation& Call, const TOperation& Assign) {
  if (!InRange(Call.Code, TOpCode::Call1, TOpCode::Call3) || Assign.Code != TOpCode::Assign) return;
  Call.Code = Shifted(TOpCode::Call1Assign, Call.Code, TOpCode::Call1);
  Call.Second = Assign.LiveKind;
}

// Arithmetic whose result is stored at once: v = a * b, c = v * 2. Next is the operation after the
// arithmetic's last instruction.
void FuseArithmeticStore(TOperation& Arithmetic, const TOperation& Next) {
  if (Next.Code != TOpCode::Assign) return;
  const TOpCode Fused =
      FusedCode(Arithmetic.Code, {{TOpCode::Plus, TOpCode::Divide, TOpCode::PlusAssign},
                                  {TOpCode::PlusConstant, TOpCode::DivideConstant, TOpCode::PlusConstantAssign},
                                  {TOpCode::PlusRead, TOpCode::DivideRead, TOpCode::PlusReadAssign}});
  if (Fused == TOpCode::End) return;
  Arithmetic.Code = Fused;
  Arithmetic.Second = Next.LiveKind;
}

// clamp(x, 0, 1): both bounds constants.
void FuseClampConstants(TOperation& Minimum, const TOperation& Maximum, const TOperation& Call) {
  if (Minimum.Code != TOpCode::Constant || Maximum.Code != TOpCode::Constant) return;
  if ((Call.Code != TOpCode::Call3 && Call.Code != TOpCode::Call3Assign) || Call.Kind != FuncClamp) return;
  Minimum.Code = TOpCode::ClampConstants;
  Minimum.Second = Maximum.Constant;
  Minimum.Kind = Call.Kind;
  Minimum.LiveKind = Call.LiveKind;
}

static_assert(static_cast<int>(TOpCode::Call3) - static_cast<int>(TOpCode::Call0) == MaxArity);
static_assert(static_cast<int>(TOpCode::Call3Assign) - static_cast<int>(TOpCode::Call1Assign) == MaxArity - 1);
static_assert(static_cast<int>(TOpCode::Assign) - static_cast<int>(TOpCode::Plus) == 4);
static_assert(static_cast<int>(TOpCode::AssignConstant) - static_cast<int>(TOpCode::PlusConstant) == 4);
static_assert(static_cast<int>(TOpCode::AssignRead) - static_cast<int>(TOpCode::PlusRead) == 4);
static_assert(static_cast<int>(TOpCode::EqualConstant) - static_cast<int>(TOpCode::LessConstant) ==
              static_cast<int>(TOpCode::JumpEqual) - static_cast<int>(TOpCode::JumpLess));
static_assert(static_cast<int>(TOpCode::DivideReadConstant) - static_cast<int>(TOpCode::PlusReadConstant) == 3);
static_assert(static_cast<int>(TOpCode::EqualReadConstant) - static_cast<int>(TOpCode::LessReadConstant) ==
              static_cast<int>(TOpCode::EqualConstant) - static_cast<int>(TOpCode::LessConstant));
static_assert(static_cast<int>(TOpCode::DivideReadRead) - static_cast<int>(TOpCode::PlusReadRead) == 3);
static_assert(static_cast<int>(TOpCode::DivideAssign) - static_cast<int>(TOpCode::PlusAssign) == 3);
static_assert(static_cast<int>(TOpCode::DivideConstantAssign) - static_cast<int>(TOpCode::PlusConstantAssign) == 3);
static_assert(static_cast<int>(TOpCode::DivideReadAssign) - static_cast<int>(TOpCode::PlusReadAssign) == 3);

} // namespace

TOperation TranslateInstruction(TQuorComponent& Item) {
  TOperation Op;
  Op.Instruction = &Item;
  if (auto* Constant = dynamic_cast<TExpConstant*>(&Item)) {
    Op.Code = TOpCode::Constant;
    Op.Constant = &Constant->Constant;
  } else if (auto* Value = dynamic_cast<TExpPropValue*>(&Item)) {
    Resolve(Op, TOpCode::Read, Value->GetSource(), "reads");
  } else if (auto* Ptr = dynamic_cast<TExpPropPtr*>(&Item)) {
    Resolve(Op, TOpCode::Target, Ptr->GetTarget(), "stores");
    // The component learns that code may store into the property, before any store.
    if (Op.Code == TOpCode::Target) Ptr->GetTarget().Component->NoteDirectStore(*Ptr->GetTarget().Property);
  } else if (auto* Binary = dynamic_cast<TExpOpBinary*>(&Item)) {
    WithKind(Op, BinaryCode(Binary->Kind), Binary->Kind);
  } else if (auto* Jump = dynamic_cast<TExpJump*>(&Item)) {
    WithKind(Op, JumpCode(Jump->Kind), Jump->Kind);
    Op.Destination = &Jump->Destination;
  } else if (auto* Call = dynamic_cast<TExpFuncCall*>(&Item)) {
    const TFunctionEntry Function = FunctionOfKind(Call->Kind);
    WithKind(Op, CallCode(Call->Kind, Function.Arity), Call->Kind);
    Op.Compute = Function.Compute;
  }
  return Op;
}

TCodeTranslation::TCodeTranslation(const TQuorComponentList& List) : TListCache(List.GetRevision()) {
  Operations.reserve(static_cast<std::size_t>(List.GetCount()) + 1);
  for (TQuorComponent* Item : List) Operations.push_back(TranslateInstruction(*Item));
  Plain = Operations;
  Operations.emplace_back().Code = TOpCode::End;
  for (std::size_t I = 0; I + 1 < Operations.size(); ++I) FusePair(Operations[I], Operations[I + 1]);
  for (std::size_t I = 0; I + 1 < Operations.size(); ++I) {
    FuseRead(Operations[I], Operations[I + 1]);
    FuseStore(Operations[I], Operations[I + 1]);
    FuseCallStore(Operations[I], Operations[I + 1]);
  }
  // Last, the operations that take in a pair or a call fused above: arithmetic stored at once, and
  // clamp with constant bounds (whose call may be fused with its store; its Kind is the call's).
  for (std::size_t I = 0; I + 2 < Operations.size(); ++I) {
    const bool Pair = InRange(Operations[I].Code, TOpCode::PlusConstant, TOpCode::DivideRead);
    FuseArithmeticStore(Operations[I], Operations[I + (Pair ? 2 : 1)]);
    FuseClampConstants(Operations[I], Operations[I + 1], Operations[I + 2]);
  }
}

TCodeTranslation& TranslationOf(const TQuorComponentList& List) {
  if (!List.Cache || List.Cache->Revision != List.GetRevision()) List.Cache = std::make_unique<TCodeTranslation>(List);
  return static_cast<TCodeTranslation&>(*List.Cache);
}

} // namespace quor
