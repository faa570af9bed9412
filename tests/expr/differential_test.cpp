// The translated machine against the stepwise one: random code, including code that stores into its
// own instructions, must leave every cell, the result and the stack exactly alike, or fail alike.
#include "expr/exp_constant.h"
#include "expr/exp_prop_ptr.h"
#include "expr/exp_prop_value.h"
#include "expr/function_table.h"
#include "tests/expr/expression_fixture.h"
#include "tests/expr/stepwise_machine.h"

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace quor::test {
namespace {

enum class THolder { FirstVariable, SecondVariable, Cells, Instruction, Nothing };

struct TRefSpec {
  THolder Holder = THolder::Nothing;
  std::size_t Instruction = 0;
  std::string Property;
  std::int32_t Index = 0;
};

enum class TClass { Constant, Value, Ptr, Binary, Jump, Call };

struct TInstructionSpec {
  TClass Class;
  float Constant = 0;
  std::uint8_t Kind = 0;
  std::int32_t Destination = 0;
  TRefSpec Ref;
};

// Code, the cells it reads and stores, and a way to name them, built the same way twice.
struct TWorld {
  TQuorComponentList Owner;
  TCellsOfEveryKind* Cells = CreateComponent<TCellsOfEveryKind>(&Owner);
  TDefineVariable* Variables[2] = {CreateComponent<TDefineVariable>(&Owner), CreateComponent<TDefineVariable>(&Owner)};
  const char* const Caption = "text";
  TQuorComponentList Code;

  explicit TWorld(const std::vector<TInstructionSpec>& Program) {
    Cells->Caption = Caption;
    Cells->Other = Variables[0];
    Cells->Count = 7;
    Cells->Flag = 1;
    Cells->Level = 200;
    Cells->Position = TVector3{1, -2, 3};
    Cells->Color = TColor4{0.25f, 0.5f, 0.75f, 1};
    Variables[1]->Value = 2;
    TCodeBuilder Write(Code);
    for (const TInstructionSpec& I : Program) {
      switch (I.Class) {
      case TClass::Constant: Write.Constant(I.Constant); break;
      case TClass::Value: Write.Value({}); break;
      case TClass::Ptr: Write.Ptr({}); break;
      case TClass::Binary: Write.Op(I.Kind); break;
      case TClass::Jump: Write.Jump(I.Kind, I.Destination); break;
      case TClass::Call: Write.Call(I.Kind); break;
      }
    }
    for (std::size_t I = 0; I < Program.size(); ++I) SetReference(I, Program[I].Ref);
  }

  TPropertyRef Resolve(const TRefSpec& Spec) {
    switch (Spec.Holder) {
    case THolder::FirstVariable: return PropertyRefByName(*Variables[0], "Value", Spec.Index);
    case THolder::SecondVariable: return PropertyRefByName(*Variables[1], "Value", Spec.Index);
    case THolder::Cells: return PropertyRefByName(*Cells, Spec.Property.c_str(), Spec.Index);
    case THolder::Instruction: return PropertyRefByName(*Code.Get(static_cast<std::int32_t>(Spec.Instruction)), Spec.Property.c_str());
    case THolder::Nothing: break;
    }
    return {};
  }
  void SetReference(std::size_t Instruction, const TRefSpec& Spec) {
    TQuorComponent* Item = Code.Get(static_cast<std::int32_t>(Instruction));
    if (auto* Value = dynamic_cast<TExpPropValue*>(Item)) Value->SetSource(Resolve(Spec));
    if (auto* Ptr = dynamic_cast<TExpPropPtr*>(Item)) Ptr->SetTarget(Resolve(Spec));
  }

  // The bits of every cell that code can change, and whether the rest kept their values.
  std::vector<std::uint32_t> Snapshot() const {
    std::vector<std::uint32_t> Words;
    const auto Bits = [](float Value) { return std::bit_cast<std::uint32_t>(Value); };
    for (const TDefineVariable* Variable : Variables) Words.push_back(Bits(Variable->Value));
    Words.insert(Words.end(), {static_cast<std::uint32_t>(Cells->Count), Cells->Flag, Cells->Level,
                               Bits(Cells->Position.X), Bits(Cells->Position.Y), Bits(Cells->Position.Z),
                               Bits(Cells->Color.R), Bits(Cells->Color.G), Bits(Cells->Color.B), Bits(Cells->Color.A),
                               Cells->Caption == Caption, Cells->Other == Variables[0],
                               static_cast<std::uint32_t>(Cells->Items.GetCount())});
    for (const TQuorComponent* Item : Code) {
      if (const auto* Constant = dynamic_cast<const TExpConstant*>(Item)) Words.push_back(Bits(Constant->Constant));
      if (const auto* Binary = dynamic_cast<const TExpOpBinary*>(Item)) Words.push_back(Binary->Kind);
      if (const auto* Call = dynamic_cast<const TExpFuncCall*>(Item)) Words.push_back(Call->Kind);
      if (const auto* Jump = dynamic_cast<const TExpJump*>(Item)) {
        Words.push_back(Jump->Kind);
        Words.push_back(static_cast<std::uint32_t>(Jump->Destination));
      }
    }
    return Words;
  }
};

// Random code that is mostly valid on its straight-line path: each instruction is chosen among those
// that the operands on the stack allow, now and then any instruction at all.
class TProgramGenerator {
public:
  // Of two different NaNs that meet in an operation, which one comes through depends on how the
  // compiler placed the operands, in either machine. OneNaN keeps to the NaN that invalid operations
  // make, so that every NaN has the same bits.
  enum TNaNs { AnyNaNs, OneNaN };
  explicit TProgramGenerator(std::uint32_t Seed, TNaNs NaNs = AnyNaNs) : Random(Seed), NaNs(NaNs) {}

  std::vector<TInstructionSpec> Next() {
    std::vector<TInstructionSpec> Program;
    std::vector<bool> Targets;  // the stack the straight-line path builds, true for a store target
    const int Length = Pick(1, 30);
    const auto NumbersOnTop = [&](std::size_t N) {
      if (Targets.size() < N) return false;
      for (std::size_t I = 0; I < N; ++I)
        if (Targets[Targets.size() - 1 - I]) return false;
      return true;
    };
    const auto Pop = [&](std::size_t N) { Targets.resize(Targets.size() >= N ? Targets.size() - N : 0); };
    for (int I = 0; I < Length; ++I) {
      const int Remaining = Length - I;
      const bool Anything = Pick(0, 19) == 0;
      TInstructionSpec Spec{TClass::Constant};
      const int Choice = Pick(0, 9);
      if (Choice == 0 || (!Anything && Choice >= 3 && !NumbersOnTop(2) && !NumbersOnTop(1))) {
        Spec = {TClass::Constant, Constant()};
        Targets.push_back(false);
      } else if (Choice == 1) {
        Spec = {TClass::Value};
        Targets.push_back(false);
      } else if (Choice == 2) {
        Spec = {TClass::Ptr};
        Targets.push_back(true);
      } else if (Choice <= 4 && (Anything || (Targets.size() >= 2 && Targets[Targets.size() - 2] && NumbersOnTop(1)))) {
        Spec = {TClass::Binary, 0, OpAssign};
        Pop(2);
      } else if (Choice <= 5 && (Anything || NumbersOnTop(2))) {
        static constexpr std::uint8_t Kinds[] = {OpPlus, OpMinus, OpMultiply, OpDivide, 9};
        Spec = {TClass::Binary, 0, Kinds[Pick(0, 4)]};
        Pop(1);
      } else if (Choice == 6) {
        // Rnd and Random draw from the shared generator, which one machine would advance for the other.
        static constexpr std::uint8_t Kinds[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 20};
        const std::uint8_t Kind = Kinds[Pick(0, 12)];
        const std::size_t Arity = FunctionOfKind(Kind).Arity;
        if (!Anything && !NumbersOnTop(Arity)) continue;
        Spec = {TClass::Call, 0, Kind};
        Pop(Arity);
        Targets.push_back(false);
      } else if (Choice == 7 && (Anything || NumbersOnTop(2))) {
        Spec = {TClass::Jump, 0, static_cast<std::uint8_t>(Pick(1, 8)), Destination(Remaining)};
        Pop(2);
      } else if (Choice == 9 && Remaining >= 3) {
        // The shape compiled code is full of: a cell, a constant, and an operation or a comparison.
        Program.push_back({TClass::Value});
        Program.push_back({TClass::Constant, Constant()});
        if (Pick(0, 1)) {
          Spec = {TClass::Binary, 0, static_cast<std::uint8_t>(Pick(0, 3))};
          Targets.push_back(false);
        } else {
          Spec = {TClass::Jump, 0, static_cast<std::uint8_t>(Pick(1, 6)), Destination(Remaining - 2)};
        }
        I += 2;
      } else if (Choice == 8 && (Anything || NumbersOnTop(1))) {
        Spec = {TClass::Jump, 0, JumpReturn, Destination(Remaining)};
        Pop(1);
      } else {
        Spec = {TClass::Jump, 0, JumpAlways, Destination(Remaining)};
      }
      Program.push_back(Spec);
    }
    for (TInstructionSpec& Spec : Program)
      if (Spec.Class == TClass::Value || Spec.Class == TClass::Ptr) Spec.Ref = Reference(Program);
    return Program;
  }

  // Random code made of the statements compiled code is made of (a store of a computed value, a
  // condition), whose values are built from the phrases the translation fuses into single
  // operations: arithmetic on cells and constants, calls, calls with constant arguments. Now and then
  // an instruction of any kind comes between.
  std::vector<TInstructionSpec> NextOfStatements() {
    std::vector<TInstructionSpec> Program;
    const int Length = Pick(1, 30);
    while (static_cast<int>(Program.size()) < Length) {
      const int Choice = Pick(0, 9);
      if (Choice == 0) {
        static constexpr TClass Classes[] = {TClass::Constant, TClass::Value, TClass::Ptr,
                                             TClass::Binary,   TClass::Jump,  TClass::Call};
        const auto Kind = static_cast<std::uint8_t>(Pick(0, 14));
        Program.push_back({Classes[Pick(0, 5)], Constant(), Kind, Destination(Length)});
      } else if (Choice <= 2) {
        AppendValue(Program, 2);
        AppendValue(Program, 1);
        Program.push_back({TClass::Jump, 0, static_cast<std::uint8_t>(Pick(1, 6)), Destination(Length)});
      } else {
        Program.push_back({TClass::Ptr});
        AppendValue(Program, 3);
        Program.push_back(Binary(OpAssign));
      }
    }
    for (TInstructionSpec& Spec : Program)
      if (Spec.Class == TClass::Value || Spec.Class == TClass::Ptr) Spec.Ref = Reference(Program);
    return Program;
  }

  TRefSpec Reference(const std::vector<TInstructionSpec>& Program) {
    const int Choice = Pick(0, 19);
    if (Choice == 0) return {THolder::Nothing};
    if (Choice <= 5) return {Choice % 2 ? THolder::FirstVariable : THolder::SecondVariable};
    if (Choice <= 8) {
      const std::size_t I = static_cast<std::size_t>(Pick(0, static_cast<int>(Program.size()) - 1));
      switch (Program[I].Class) {
      case TClass::Constant: return {THolder::Instruction, I, "Constant"};
      case TClass::Jump: return {THolder::Instruction, I, Pick(0, 1) ? "Kind" : "Destination"};
      case TClass::Binary:
      case TClass::Call: return {THolder::Instruction, I, "Kind"};
      default: return {THolder::FirstVariable};
      }
    }
    static const std::pair<const char*, int> Cells[] = {{"Count", 1}, {"Flag", 1}, {"Level", 1}, {"Position", 3},
                                                        {"Color", 4},  {"Caption", 1}, {"Other", 1}, {"Items", 1}};
    const auto& [Name, Count] = Cells[Pick(0, 7)];
    return {THolder::Cells, 0, Name, Pick(0, 20) == 0 ? Count : Pick(0, Count - 1)};  // now and then past the end
  }

private:
  static TInstructionSpec Binary(std::uint8_t Kind) { return {TClass::Binary, 0, Kind}; }
  static TInstructionSpec Call(std::uint8_t Kind) { return {TClass::Call, 0, Kind}; }
  TInstructionSpec Arithmetic() { return Binary(static_cast<std::uint8_t>(Pick(OpPlus, OpDivide))); }
  TInstructionSpec Operand() {
    return Pick(0, 1) ? TInstructionSpec{TClass::Value} : TInstructionSpec{TClass::Constant, Constant()};
  }

  // Code that pushes one number, nested up to Depth.
  void AppendValue(std::vector<TInstructionSpec>& Program, int Depth) {
    const int Choice = Depth > 0 ? Pick(0, 6) : 0;
    if (Choice == 0) {
      Program.push_back(Operand());
      return;
    }
    AppendValue(Program, Depth - 1);
    switch (Choice) {
    case 1: Program.insert(Program.end(), {Operand(), Arithmetic()}); break;
    case 2: {
      static constexpr std::uint8_t Kinds[] = {FuncSin, FuncCos, FuncSqrt, FuncAbs, FuncFrac, FuncExp, FuncTan};
      Program.push_back(Call(Kinds[Pick(0, 6)]));
      break;
    }
    case 3: Program.insert(Program.end(), {{TClass::Constant, Constant()}, Call(FuncPow)}); break;
    case 4:
      Program.insert(Program.end(), {{TClass::Constant, Constant()}, {TClass::Constant, Constant()}, Call(FuncClamp)});
      break;
    case 5: Program.insert(Program.end(), {{TClass::Value}, {TClass::Value}, Arithmetic(), Arithmetic()}); break;
    default:
      AppendValue(Program, Depth - 1);
      Program.push_back(Pick(0, 3) ? Arithmetic() : Call(Pick(0, 1) ? FuncPow : FuncAtan2));
      break;
    }
  }

  int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }
  float Constant() {
    static const float Values[] = {0, 1, -1, 0.5f, 2, 3, -0.0f, 1e30f, std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity(),
                                   // small bit patterns: stored into a kind or a jump distance they stay small
                                   std::bit_cast<float>(1u), std::bit_cast<float>(2u), std::bit_cast<float>(4u),
                                   std::bit_cast<float>(7u), std::bit_cast<float>(0xFFFFFFFEu)};
    // Half of them the values that variables and cells start with, so comparisons meet equal operands.
    const float Value = Values[Pick(0, 1) ? Pick(0, 4) : Pick(0, sizeof(Values) / sizeof(Values[0]) - 1)];
    return NaNs == OneNaN && std::isnan(Value) ? InvalidResult() : Value;
  }
  // The NaN this processor's invalid operations make.
  static float InvalidResult() {
    volatile float Zero = 0;
    return Zero / Zero;
  }
  std::int32_t Destination(int Remaining) {
    if (Pick(0, 9) == 0) return Pick(-8, -1);  // loops, cut off by the step limit when endless
    return Pick(0, Remaining);
  }

  std::mt19937 Random;
  TNaNs NaNs;
};

struct TOutcome {
  std::vector<std::uint32_t> Cells;
  std::uint32_t Result;
  std::size_t Depth;
  std::optional<std::string> Error;
  bool operator==(const TOutcome&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TOutcome& Outcome) {
  Out << "result " << Outcome.Result << ", depth " << Outcome.Depth << ", " << Outcome.Error.value_or("no error") << ", cells";
  for (const std::uint32_t Word : Outcome.Cells) Out << ' ' << Word;
  return Out;
}

std::optional<std::string> FatalErrorOf(const std::function<void()>& Run) {
  try {
    Run();
  } catch (const TQuorFatalError& Error) {
    return Error.what();
  }
  return std::nullopt;
}

class DifferentialTest : public ThrowingFatalErrors {};

// Runs Programs programs that Next makes through both machines and compares them.
void ExpectMachinesAgree(TProgramGenerator& Generator, const std::function<std::vector<TInstructionSpec>()>& Next) {
  constexpr int Programs = 3000;
  constexpr std::int64_t MaxSteps = 2000;
  int Compared = 0, Completed = 0;
  for (int P = 0; P < Programs; ++P) {
    const std::vector<TInstructionSpec> Program = Next();
    TWorld Stepwise(Program), Translated(Program);
    TStepwiseMachine Reference;
    ExpressionStack.Clear();
    ResultRegister = Reference.Result = 0;
    // Two runs on the same stack, then one after code is edited: a reference pointed elsewhere.
    for (int Run = 0; Run < 3; ++Run) {
      if (Run == 2) {
        const std::size_t Edited = static_cast<std::size_t>(P) % Program.size();
        const TRefSpec Other = Generator.Reference(Program);
        Stepwise.SetReference(Edited, Other);
        Translated.SetReference(Edited, Other);
      }
      bool Finished = true;
      TOutcome Expected{.Error = FatalErrorOf([&] { Finished = Reference.Run(Stepwise.Code, MaxSteps); })};
      if (!Finished) break;  // runs away: nothing to compare
      Expected.Cells = Stepwise.Snapshot();
      Expected.Result = std::bit_cast<std::uint32_t>(Reference.Result);
      Expected.Depth = Reference.Depth();
      TOutcome Actual{.Error = FatalErrorOf([&] { RunCode(Translated.Code); })};
      Actual.Cells = Translated.Snapshot();
      Actual.Result = std::bit_cast<std::uint32_t>(ResultRegister);
      Actual.Depth = static_cast<std::size_t>(ExpressionStack.GetCount());
      ++Compared;
      if (Expected.Error) {
        // After a fatal error only the message and the cells count: the machine never continues.
        EXPECT_EQ(Actual.Error, Expected.Error) << "program " << P << " run " << Run;
        EXPECT_EQ(Actual.Cells, Expected.Cells) << "program " << P << " run " << Run;
        break;
      }
      ++Completed;
      ASSERT_EQ(Actual, Expected) << "program " << P << " run " << Run;
    }
  }
  // The comparison means something only when most runs complete and some fail.
  EXPECT_GT(Completed, Compared / 2);
  EXPECT_LT(Completed, Compared);
  ExpressionStack.Clear();
}

TEST_F(DifferentialTest, TranslatedAndStepwiseMachinesAgree) {
  TProgramGenerator Generator(17);
  ExpectMachinesAgree(Generator, [&] { return Generator.Next(); });
}

TEST_F(DifferentialTest, TranslatedAndStepwiseMachinesAgreeOnCompiledCodeShapes) {
  TProgramGenerator Generator(29, TProgramGenerator::OneNaN);
  ExpectMachinesAgree(Generator, [&] { return Generator.NextOfStatements(); });
}

} // namespace
} // namespace quor::test
