// Structural decompiler. Code is read with a stack of symbolic values; a conditional jump starts
// a condition, whose tests are gathered and rebuilt into && / || / ! from where they jump, and the
// code around the condition tells an if, an if-else, a while and a ?: apart.
#include "tools/language/expression_decompiler.h"

#include "core/quor_component.h"
#include "tools/language/expression_functions.h"
#include "tools/language/expression_printer.h"
#include "tools/language/local_declarations.h"
#include "tools/schema/property_path.h"

#include <cmath>
#include <cstring>

namespace quor::tools {
namespace {

using TExprPtr = std::unique_ptr<TExprNode>;
using TStatementPtr = std::unique_ptr<TStatement>;

// Signals code the decompiler does not read; caught at the top.
struct TUnreadable {};

constexpr const char* AddressMark = "&";

// Work allowed for one code list: crafted jumps could otherwise make the search for a condition's
// structure take exponential time. Compiled code needs a small fraction of it.
constexpr int MaxSteps = 200000;

TExprPtr MakeNode(TExprNode::TKind Kind) {
  auto Node = std::make_unique<TExprNode>();
  Node->Kind = Kind;
  return Node;
}

TExprPtr MakeBinary(TExprNode::TKind Kind, const char* Operator, TExprPtr Left, TExprPtr Right) {
  auto Node = MakeNode(Kind);
  Node->Operator = Operator;
  Node->Operands.push_back(std::move(Left));
  Node->Operands.push_back(std::move(Right));
  return Node;
}

TExprPtr MakeNot(TExprPtr Operand) {
  auto Node = MakeNode(TExprNode::Not);
  Node->Operands.push_back(std::move(Operand));
  return Node;
}

bool IsTruthValue(const TExprNode& Node) {
  return Node.Kind == TExprNode::Comparison || Node.Kind == TExprNode::And || Node.Kind == TExprNode::Or ||
         Node.Kind == TExprNode::Not;
}

bool IsNumber(const TExprNode& Node, float Value) {
  return Node.Kind == TExprNode::Number && std::memcmp(&Node.Value, &Value, sizeof Value) == 0;
}

// A condition that jumps exactly when Condition does not.
TExprPtr Negate(TExprPtr Condition) {
  if (Condition->Kind == TExprNode::Not) return std::move(Condition->Operands[0]);
  if (Condition->Kind == TExprNode::And || Condition->Kind == TExprNode::Or) {
    // De Morgan: the same jumps, and reads as written.
    const bool WasAnd = Condition->Kind == TExprNode::And;
    return MakeBinary(WasAnd ? TExprNode::Or : TExprNode::And, WasAnd ? "||" : "&&",
                      Negate(std::move(Condition->Operands[0])), Negate(std::move(Condition->Operands[1])));
  }
  if (Condition->Kind == TExprNode::Comparison && (Condition->Operator == "==" || Condition->Operator == "!=")) {
    Condition->Operator = Condition->Operator == "==" ? "!=" : "==";
    return Condition;
  }
  return MakeNot(std::move(Condition));
}

// One test of a condition: its operands and the jump that ends it.
struct TAtom {
  TExprPtr A, B;
  std::uint8_t Kind;
  std::int32_t Start;   // first instruction of the operands
  std::int32_t Jump;    // the jump's index
  std::int32_t Target;  // where it jumps to
};

// The condition under which the atom's jump is taken.
TExprPtr AtomCondition(TAtom& Atom) {
  // A value tested against 0 reads as the value itself (a truth value would be tested directly).
  if (IsNumber(*Atom.B, 0.0f) && !IsTruthValue(*Atom.A) && (Atom.Kind == JumpNotEqual || Atom.Kind == JumpEqual))
    return Atom.Kind == JumpNotEqual ? std::move(Atom.A) : MakeNot(std::move(Atom.A));
  static const char* const Operators[] = {nullptr, ">=", ">", ">", ">=", "!=", "=="};
  const bool Ordered = Atom.Kind != JumpNotEqual && Atom.Kind != JumpEqual;
  // "a > b" and "b < a" are the same code; "x < 4" reads better than "4 > x".
  TExprPtr Comparison;
  if (Ordered && Atom.A->Kind == TExprNode::Number && Atom.B->Kind != TExprNode::Number)
    Comparison = MakeBinary(TExprNode::Comparison, std::string(Operators[Atom.Kind]) == ">=" ? "<=" : "<",
                            std::move(Atom.B), std::move(Atom.A));
  else
    Comparison = MakeBinary(TExprNode::Comparison, Operators[Atom.Kind], std::move(Atom.A), std::move(Atom.B));
  return Atom.Kind == JumpLess || Atom.Kind == JumpLessEqual ? MakeNot(std::move(Comparison)) : std::move(Comparison);
}

class TDecompiler {
public:
  TDecompiler(const TCode& Code, const TCodeNaming& Naming) : Code(Code), Naming(Naming) {}

  TStatementPtr Program() {
    auto Block = std::make_unique<TStatement>();
    Statements(0, Size(), Block->Body);
    return Block;
  }

private:
  // Reads [Begin, End) as statements.
  void Statements(std::int32_t Begin, std::int32_t End, std::vector<TStatementPtr>& Out) {
    std::vector<TExprPtr> Stack;
    Walk(Begin, End, Stack, &Out);
    if (!Stack.empty()) throw TUnreadable();
  }

  // Reads [Begin, End) as code that pushes one value.
  TExprPtr ValueOf(std::int32_t Begin, std::int32_t End) {
    std::vector<TExprPtr> Stack;
    Walk(Begin, End, Stack, nullptr);
    if (Stack.size() != 1) throw TUnreadable();
    return std::move(Stack.back());
  }

  void Walk(std::int32_t Begin, std::int32_t End, std::vector<TExprPtr>& Stack, std::vector<TStatementPtr>* Out) {
    std::int32_t StatementStart = Begin;
    for (std::int32_t P = Begin; P < End;) {
      Spend();
      const TCodeInstruction& I = Code[static_cast<std::size_t>(P)];
      switch (I.Op) {
      case TCodeOp::Constant: {
        auto Node = MakeNode(TExprNode::Number);
        Node->Value = I.Constant;
        Stack.push_back(std::move(Node));
        ++P;
        break;
      }
      case TCodeOp::PropValue:
      case TCodeOp::PropPtr:
        Stack.push_back(Reference(I));
        if (I.Op == TCodeOp::PropPtr) Stack.back()->Operator = AddressMark;
        ++P;
        break;
      case TCodeOp::Call: Stack.push_back(Call(I, Stack)); ++P; break;
      case TCodeOp::Binary:
        if (I.Kind == OpAssign) {
          if (!Out || Stack.size() != 2 || !IsTarget(Stack[0].get())) throw TUnreadable();
          Out->push_back(Assignment(std::move(Stack[0]), std::move(Stack[1])));
          Stack.clear();
          StatementStart = ++P;
        } else {
          Stack.push_back(Arithmetic(I.Kind, Stack));
          ++P;
        }
        break;
      case TCodeOp::Jump:
        if (I.Kind == JumpReturn) {
          if (!Out || Stack.size() != 1 || P + I.Destination + 1 != Size()) throw TUnreadable();
          auto Return = std::make_unique<TStatement>();
          Return->Kind = TStatement::Return;
          Return->Value = std::move(Stack.back());
          Stack.clear();
          Out->push_back(std::move(Return));
          StatementStart = ++P;
        } else if (I.Kind >= JumpLess && I.Kind <= JumpEqual) {
          P = Structure(P, End, StatementStart, Stack, Out);
          if (Stack.empty()) StatementStart = P;
        } else {
          throw TUnreadable();
        }
        break;
      }
    }
  }

  // The condition whose first test jumps at FirstJump, and what it controls. Returns where the
  // whole construct ends.
  std::int32_t Structure(std::int32_t FirstJump, std::int32_t End, std::int32_t StatementStart,
                         std::vector<TExprPtr>& Stack, std::vector<TStatementPtr>* Out) {
    std::vector<TAtom> Atoms;
    Atoms.push_back(Atom(FirstJump, StatementStart, Stack));
    // Further tests: straight code that ends in a conditional jump, from an unchanged stack.
    for (std::int32_t P = FirstJump + 1; P < End;) {
      std::vector<TExprPtr> Operands;
      std::int32_t Q = P;
      try {
        while (Q < End && IsStraight(Code[static_cast<std::size_t>(Q)])) Step(Q++, Operands);
      } catch (const TUnreadable&) {
        break;  // not a test: what follows the condition
      }
      if (Q >= End || Operands.size() != 2 || !IsConditional(Code[static_cast<std::size_t>(Q)])) break;
      Atoms.push_back(Atom(Q, P, Operands));
      P = Q + 1;
    }
    // The longest run of tests that forms one condition jumping to one false label.
    for (std::size_t Count = Atoms.size(); Count > 0; --Count) {
      const std::int32_t ThenStart = Atoms[Count - 1].Jump + 1;
      const std::int32_t Else = Atoms[Count - 1].Target;
      if (Else <= ThenStart || Else > End) continue;
      TExprPtr JumpCondition = Branch(Atoms, 0, Count, Else, ThenStart);
      if (!JumpCondition) continue;
      return Controlled(Negate(std::move(JumpCondition)), StatementStart, ThenStart, Else, End, Stack, Out);
    }
    throw TUnreadable();
  }

  std::int32_t Controlled(TExprPtr Condition, std::int32_t StatementStart, std::int32_t ThenStart,
                          std::int32_t Else, std::int32_t End, std::vector<TExprPtr>& Stack,
                          std::vector<TStatementPtr>* Out) {
    const TCodeInstruction& BeforeElse = Code[static_cast<std::size_t>(Else - 1)];
    const bool Rejoins = BeforeElse.Op == TCodeOp::Jump && BeforeElse.Kind == JumpAlways;
    const std::int32_t Join = Else - 1 + BeforeElse.Destination + 1;
    if (Rejoins && Join == StatementStart && Stack.empty() && Out) {
      auto Loop = std::make_unique<TStatement>();
      Loop->Kind = TStatement::While;
      Loop->Value = std::move(Condition);
      Loop->Body.push_back(Body(ThenStart, Else - 1));
      Out->push_back(std::move(Loop));
      return Else;
    }
    if (Rejoins && Join > Else && Join <= End) {
      // At the start of a statement the code may be an if-else or a value such as "return c ? a : b".
      if (Stack.empty() && Out) {
        try {
          auto If = std::make_unique<TStatement>();
          If->Kind = TStatement::If;
          If->Body.push_back(Body(ThenStart, Else - 1));
          If->Body.push_back(Body(Else, Join));
          If->Value = std::move(Condition);
          Out->push_back(std::move(If));
          return Join;
        } catch (const TUnreadable&) {
        }
      }
      {
        TExprPtr Yes = ValueOf(ThenStart, Else - 1);
        TExprPtr No = ValueOf(Else, Join);
        if (IsNumber(*Yes, 1.0f) && IsNumber(*No, 0.0f) && IsTruthValue(*Condition)) {
          Stack.push_back(std::move(Condition));
        } else {
          auto Choice = MakeNode(TExprNode::Conditional);
          Choice->Operands.push_back(std::move(Condition));
          Choice->Operands.push_back(std::move(Yes));
          Choice->Operands.push_back(std::move(No));
          Stack.push_back(std::move(Choice));
        }
        return Join;
      }
    }
    if (!Stack.empty() || !Out) throw TUnreadable();
    auto If = std::make_unique<TStatement>();
    If->Kind = TStatement::If;
    If->Value = std::move(Condition);
    If->Body.push_back(Body(ThenStart, Else));
    Out->push_back(std::move(If));
    return Else;
  }

  // A body: one statement as itself, several as a block.
  TStatementPtr Body(std::int32_t Begin, std::int32_t End) {
    auto Block = std::make_unique<TStatement>();
    Statements(Begin, End, Block->Body);
    if (Block->Body.size() == 1) return std::move(Block->Body[0]);
    return Block;
  }

  // The condition C such that jumping to Target when C holds, else falling through to Next, is
  // exactly what Atoms[First, Last) do; none when they do something else.
  TExprPtr Branch(std::vector<TAtom>& Atoms, std::size_t First, std::size_t Last, std::int32_t Target,
                  std::int32_t Next) {
    Spend();
    if (Last - First == 1) {
      if (Atoms[First].Target != Target) return nullptr;
      return AtomCondition(Atoms[First]);
    }
    for (std::size_t Split = Last - 1; Split > First; --Split) {
      const std::int32_t SecondStart = Atoms[Split].Start;
      if (!JumpsWithin(Atoms, Split, Last, Target, SecondStart, Next)) continue;
      // Either side may jump to Target (||), or the first side skips the second one when it
      // fails (&&).
      if (JumpsWithin(Atoms, First, Split, Target, Atoms[First].Jump, SecondStart)) {
        if (auto Left = Branch(Atoms, First, Split, Target, SecondStart))
          if (auto Right = Branch(Atoms, Split, Last, Target, Next))
            return MakeBinary(TExprNode::Or, "||", std::move(Left), std::move(Right));
      } else if (JumpsWithin(Atoms, First, Split, Next, Atoms[First].Jump, SecondStart)) {
        if (auto Left = Branch(Atoms, First, Split, Next, SecondStart))
          if (auto Right = Branch(Atoms, Split, Last, Target, Next))
            return MakeBinary(TExprNode::And, "&&", Negate(std::move(Left)), std::move(Right));
      }
    }
    return nullptr;
  }

  // Whether every atom of [First, Last) jumps to Target or inside (After, Upto].
  static bool JumpsWithin(const std::vector<TAtom>& Atoms, std::size_t First, std::size_t Last, std::int32_t Target,
                          std::int32_t After, std::int32_t Upto) {
    for (std::size_t I = First; I < Last; ++I)
      if (Atoms[I].Target != Target && (Atoms[I].Target <= After || Atoms[I].Target > Upto)) return false;
    return true;
  }

  TAtom Atom(std::int32_t Jump, std::int32_t Start, std::vector<TExprPtr>& Stack) {
    if (Stack.size() < 2) throw TUnreadable();
    TAtom Atom;
    Atom.B = std::move(Stack.back());
    Stack.pop_back();
    Atom.A = std::move(Stack.back());
    Stack.pop_back();
    if (IsTarget(Atom.A.get()) || IsTarget(Atom.B.get())) throw TUnreadable();
    Atom.Kind = Code[static_cast<std::size_t>(Jump)].Kind;
    Atom.Start = Start;
    Atom.Jump = Jump;
    Atom.Target = Jump + Code[static_cast<std::size_t>(Jump)].Destination + 1;
    return Atom;
  }

  void Step(std::int32_t P, std::vector<TExprPtr>& Stack) {
    const TCodeInstruction& I = Code[static_cast<std::size_t>(P)];
    if (I.Op == TCodeOp::Constant) {
      auto Node = MakeNode(TExprNode::Number);
      Node->Value = I.Constant;
      Stack.push_back(std::move(Node));
    } else if (I.Op == TCodeOp::PropValue) {
      Stack.push_back(Reference(I));
    } else if (I.Op == TCodeOp::Call) {
      Stack.push_back(Call(I, Stack));
    } else {
      Stack.push_back(Arithmetic(I.Kind, Stack));
    }
  }

  static bool IsStraight(const TCodeInstruction& I) {
    return I.Op == TCodeOp::Constant || I.Op == TCodeOp::PropValue || I.Op == TCodeOp::Call ||
           (I.Op == TCodeOp::Binary && I.Kind < OpAssign);
  }
  static bool IsConditional(const TCodeInstruction& I) {
    return I.Op == TCodeOp::Jump && I.Kind >= JumpLess && I.Kind <= JumpEqual;
  }

  TExprPtr Reference(const TCodeInstruction& I) const {
    const TPropertyRef& Ref = I.Ref;
    if (!Ref.Component || !Ref.Property) throw TUnreadable();
    auto Node = MakeNode(TExprNode::Reference);
    const std::string Element = FormatPropertyElement(*Ref.Property, Ref.Index);
    if (Ref.Component == Naming.This) {
      Node->Path = {"this"};
    } else {
      const auto Found = Naming.Names.find(Ref.Component);
      if (Found == Naming.Names.end()) throw TUnreadable();
      Node->Path = {Found->second};
      if (Element == "Value") return Node;  // a variable or constant
    }
    const std::size_t Dot = Element.find('.');
    Node->Path.push_back(Element.substr(0, Dot));
    if (Dot != std::string::npos) Node->Path.push_back(Element.substr(Dot + 1));
    return Node;
  }

  TExprPtr Call(const TCodeInstruction& I, std::vector<TExprPtr>& Stack) const {
    const TExpressionFunction* Function = FindFunctionByKind(I.Kind);
    if (!Function || Stack.size() < static_cast<std::size_t>(Function->ArgumentCount())) throw TUnreadable();
    auto Node = MakeNode(TExprNode::Call);
    Node->Name = Function->Name;
    const auto First = Stack.end() - Function->ArgumentCount();
    for (auto It = First; It != Stack.end(); ++It) {
      if (IsTarget(It->get())) throw TUnreadable();
      Node->Operands.push_back(std::move(*It));
    }
    Stack.erase(First, Stack.end());
    return Node;
  }

  TExprPtr Arithmetic(std::uint8_t Kind, std::vector<TExprPtr>& Stack) const {
    if (Stack.size() < 2 || Kind > OpDivide) throw TUnreadable();
    TExprPtr Right = std::move(Stack.back());
    Stack.pop_back();
    TExprPtr Left = std::move(Stack.back());
    Stack.pop_back();
    if (IsTarget(Left.get()) || IsTarget(Right.get())) throw TUnreadable();
    // x * -1 is how negation is written, except of a literal, which would fold into one constant.
    if (Kind == OpMultiply && IsNumber(*Right, -1.0f) && Left->Kind != TExprNode::Number) {
      auto Node = MakeNode(TExprNode::Negate);
      Node->Operands.push_back(std::move(Left));
      return Node;
    }
    static const char* const Operators[] = {"+", "-", "*", "/"};
    return MakeBinary(TExprNode::Arithmetic, Operators[Kind], std::move(Left), std::move(Right));
  }

  TStatementPtr Assignment(TExprPtr Target, TExprPtr Value) {
    auto Statement = std::make_unique<TStatement>();
    Statement->Kind = TStatement::Assign;
    Statement->Operator = "=";
    // t = t op v is written t op= v.
    if (Value->Kind == TExprNode::Arithmetic && Value->Operands[0]->Kind == TExprNode::Reference &&
        Value->Operands[0]->Path == Target->Path) {
      Statement->Operator = Value->Operator + "=";
      Value = std::move(Value->Operands[1]);
    }
    Statement->Target = std::move(Target);
    Statement->Value = std::move(Value);
    return Statement;
  }

  // Nodes pushed by PropPtr are addresses, only good as an assignment's target.
  static bool IsTarget(const TExprNode* Node) {
    return Node->Kind == TExprNode::Reference && Node->Operator == AddressMark;
  }

  std::int32_t Size() const { return static_cast<std::int32_t>(Code.size()); }

  void Spend() {
    if (++Steps > MaxSteps) throw TUnreadable();
  }

  const TCode& Code;
  const TCodeNaming& Naming;
  int Steps = 0;
};

} // namespace

std::optional<std::string> DecompileExpression(const TCode& Code, const TCodeNaming& Naming) {
  try {
    const auto Program = TDecompiler(Code, Naming).Program();
    std::set<std::string> Locals;
    for (const TQuorComponent* Local : Naming.Locals) Locals.insert(Naming.Names.at(Local));
    if (!Locals.empty() && !DeclareLocals(*Program, Locals)) return std::nullopt;
    return PrintExpressionProgram(*Program);
  } catch (const TUnreadable&) {
    return std::nullopt;
  }
}

} // namespace quor::tools
