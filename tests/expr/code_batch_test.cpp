// Code run for a batch of lanes against the same code run lane after lane through RunCode: each
// lane's outputs and every cell afterwards alike, bit for bit; code whose lanes could see one another
// is left to RunCode.
#include "bitmap/bitmap_expression.h"
#include "expr/code_batch.h"
#include "expr/exp_func_call.h"
#include "expr/exp_jump.h"
#include "tests/expr/expression_fixture.h"
#include "tools/format/source_file.h"
#include "tools/language/code_components.h"
#include "tools/language/expression_compiler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace quor::test {
namespace {

float NaN(std::uint32_t Bits) { return std::bit_cast<float>(Bits); }
std::uint32_t Bits(float Value) { return std::bit_cast<std::uint32_t>(Value); }

// A bitmap's pixel and what its code may use: two variables, and cells of every kind with NaNs of two
// payloads, infinities and a denormal in them.
struct TBatchWorld {
  TQuorComponentList Owner;
  TBitmapExpression* Pixel = CreateComponent<TBitmapExpression>(&Owner);
  TDefineVariable* N = CreateComponent<TDefineVariable>(&Owner);
  TDefineVariable* V = CreateComponent<TDefineVariable>(&Owner);
  TCellsOfEveryKind* Cells = CreateComponent<TCellsOfEveryKind>(&Owner);
  const std::array<const float*, 6> Outputs{&Pixel->Color.R, &Pixel->Color.G, &Pixel->Color.B,
                                            &Pixel->Color.A, &N->Value, &V->Value};

  explicit TBatchWorld(const char* Source) {
    Pixel->Y = 0.375f;
    Pixel->Color = {0.25f, -0.0f, 1e-40f, 2};
    V->Value = 5;
    Cells->Count = 7;
    Cells->Flag = 1;
    Cells->Level = 200;
    Cells->Position = {NaN(0x7FA00001), NaN(0xFFC00002), 1e30f};
    Cells->Color = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 0.5f, -1};
    const tools::TSourceFile File("formula", Source);
    const tools::TExpressionSource Text{File.GetText(), [&](std::size_t Offset) { return File.Locate(Offset); }};
    tools::AppendCodeComponents(tools::CompileExpression(Text, {{"N", N}, {"V", V}, {"Cells", Cells}}, Pixel),
                                Pixel->Expression);
  }

  // Every cell code can change but the varying one, bit for bit.
  std::vector<std::uint32_t> CellBits() const {
    const TVector3& P = Cells->Position;
    const TColor4& C = Cells->Color;
    return {Bits(Pixel->Color.R), Bits(Pixel->Color.G), Bits(Pixel->Color.B), Bits(Pixel->Color.A), Bits(Pixel->Y),
            Bits(N->Value), Bits(V->Value), static_cast<std::uint32_t>(Cells->Count), Cells->Flag, Cells->Level,
            Bits(P.X), Bits(P.Y), Bits(P.Z), Bits(C.R), Bits(C.G), Bits(C.B), Bits(C.A)};
  }
};

// The varying cell's values: edges first, then a row's positions from 0 on.
std::vector<float> Positions() {
  const float Infinity = std::numeric_limits<float>::infinity();
  std::vector<float> Values = {0, -0.0f, 0.5f, 1, -1, 0.25f, 1e-45f, -1e-45f, std::numeric_limits<float>::max(),
                               -std::numeric_limits<float>::max(), Infinity, -Infinity, NaN(0x7FC00000),
                               NaN(0x7FC12345), NaN(0xFFC00000), 0x1p63f, -0x1p63f, 1e10f, 3, 12.5f};
  for (int I = 0; Values.size() < TCodeBatch::MaxLanes; ++I) Values.push_back(static_cast<float>(I) / 200.0f);
  return Values;
}

class CodeBatch : public ThrowingFatalErrors {
protected:
  // The batch of Count lanes against RunCode lane after lane, from the same start. Answers false,
  // comparing nothing, when the code is left to RunCode.
  static bool ExpectLaneAfterLane(const std::string& Source, std::int32_t Count, const std::vector<float>& X = Positions()) {
    SCOPED_TRACE(testing::Message() << Source << " in " << Count << " lanes");
    TBatchWorld Alone(Source.c_str()), Together(Source.c_str());
    const std::unique_ptr<TCodeBatch> Batch = TCodeBatch::Make(Together.Pixel->Expression, &Together.Pixel->X, Together.Outputs);
    if (!Batch) return false;
    std::vector<std::array<std::uint32_t, 6>> Expected;
    for (std::int32_t Lane = 0; Lane < Count; ++Lane) {
      Alone.Pixel->X = X[static_cast<std::size_t>(Lane)];
      RunCode(Alone.Pixel->Expression);
      auto& Lanes = Expected.emplace_back();
      for (std::size_t K = 0; K < Lanes.size(); ++K) Lanes[K] = Bits(*Alone.Outputs[K]);
    }
    Together.Pixel->X = 0.125f;
    Batch->Run(X.data(), Count);
    EXPECT_EQ(Together.Pixel->X, 0.125f);
    for (std::int32_t Lane = 0; Lane < Count; ++Lane)
      for (std::size_t K = 0; K < Together.Outputs.size(); ++K)
        EXPECT_EQ(Bits(Batch->Output(K, Lane)), Expected[static_cast<std::size_t>(Lane)][K])
            << "lane " << Lane << " (" << X[static_cast<std::size_t>(Lane)] << "), output " << K;
    EXPECT_EQ(Together.CellBits(), Alone.CellBits());
    return true;
  }
};

// Random formulas in the language: V and N set first, then stores and branches in any order, the
// colour's red and green last. No function that can make a NaN of other bits than the processor's
// own (abs, pow), so that two NaNs meeting in a sum or product are always alike.
class TFormulaGenerator {
public:
  explicit TFormulaGenerator(std::uint32_t Seed) : Random(Seed) {}

  std::string Next() {
    std::string Formula = "V = " + Value(2, false) + "; ";
    Formula += "N = " + Value(2, false) + "; ";
    for (int Statements = Pick(0, 3); Statements > 0; --Statements) Formula += Statement(1);
    Formula += "this.Color.R = " + Value(2, true) + "; ";
    return Formula + "this.Color.G = " + Value(2, true) + ";";
  }

private:
  std::string Statement(int Depth) {
    if (Depth > 0 && Pick(0, 2) == 0) {
      const std::string If = Condition(1), Then = Statement(Depth - 1);
      return "if (" + If + ") { " + Then + "} else { " + Statement(Depth - 1) + "} ";
    }
    static const char* const Targets[] = {"V", "N", "this.Color.R", "Cells.Position.Z", "Cells.Count"};
    const char* const Target = Targets[Pick(0, 4)];
    return std::string(Target) + " = " + Value(2, true) + "; ";
  }
  std::string Condition(int Depth) {
    static const char* const Comparisons[] = {" < ", " > ", " <= ", " >= ", " == ", " != "};
    const std::string A = Value(Depth, true);
    const char* const Comparison = Comparisons[Pick(0, 5)];
    const std::string Compared = A + Comparison + Value(Depth, true);
    switch (Pick(0, 3)) {
    case 0: return Compared + " && " + Condition(Depth > 1 ? Depth - 1 : 0);
    case 1: return "!(" + Compared + ") || " + Value(1, true) + " > 0";
    default: return Compared;
    }
  }
  std::string Value(int Depth, bool Variables) {
    static const char* const Leaves[] = {"this.X", "this.Y", "0.5", "2", "-1", "0", "Cells.Position.Z", "Cells.Count", "V", "N"};
    if (Depth == 0 || Pick(0, 3) == 0) return Leaves[Pick(0, Variables ? 9 : 7)];
    static const char* const Operators[] = {" + ", " - ", " * ", " / "};
    static const char* const Functions[] = {"sin", "cos", "sqrt", "frac", "exp", "tan", "floor", "round", "sign"};
    // Drawn in order, one after another (the operands of + are not).
    const int Shape = Pick(0, 7);
    const std::string A = Value(Depth - 1, Variables), B = Value(Depth - 1, Variables);
    switch (Shape) {
    case 0: return std::string(Functions[Pick(0, 8)]) + "(" + A + ")";
    case 1: return "clamp(" + A + ", " + B + ", " + Value(Depth - 1, Variables) + ")";
    case 2: return "noise3(" + A + ", " + B + ", 0.3)";
    case 3: return (Pick(0, 1) ? "atan2(" : "noise2(") + A + ", " + B + ")";
    case 4: {
      const std::string If = Condition(Depth - 1);
      return "(" + If + " ? " + A + " : " + B + ")";
    }
    case 5: return (Pick(0, 1) ? "min(" : "mod(") + A + ", " + B + ")";
    default: {
      const char* const Operator = Operators[Pick(0, 3)];
      return "(" + A + Operator + B + ")";
    }
    }
  }
  int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random); }

  std::mt19937 Random;
};

TEST_F(CodeBatch, GivesWhatRunningTheLanesOneAfterAnotherGives) {
  const char* const Formulas[] = {
      // The benchmarks' formulas.
      R"(V = clamp(sin(this.X * 12.5) * cos(this.Y * 7.25) * 0.5 + 0.5, 0, 1);
         this.Color.R = V > 0.5 ? V * V : 1 - V; this.Color.G = abs(V - 0.5) * 2; this.Color.B = V; this.Color.A = 1;)",
      R"(N = noise3(this.X * 4, this.Y * 4, 0.3); V = clamp((N * 0.5 + 0.5) * 1.2 - 0.1, 0, 1);
         this.Color.R = V > 0.5 ? V * V : 1 - V; this.Color.G = V; this.Color.B = N * N; this.Color.A = noise2(this.X, 2);)",
      // Every other function, with arguments out of their ranges in some lanes.
      R"(V = sqrt(this.X) + exp(this.X * 3) + tan(this.X) + atan2(this.X, this.Y - 0.5);
         this.Color.R = V; this.Color.G = frac(this.X * 7.3); this.Color.B = pow(this.X, 2.5) + pow(this.Y, this.X);
         this.Color.A = clamp(this.X, Cells.Position.X, 1) + clamp(2, this.X, Cells.Color.R);)",
      // Division by zero; NaNs of different payloads meeting where the first operand's comes through (which
      // one a sum or a product gives depends on how the compiler placed the operands, in every machine).
      R"(V = 1 / (this.X - 0.5); N = 0 / this.X; this.Color.R = V * N; this.Color.G = this.X / this.X;
         this.Color.B = Cells.Position.X / Cells.Position.Y + this.Y * Cells.Position.X; this.Color.A = this.X - Cells.Position.Y;)",
      // Branches that part the lanes and meet again, comparisons as values, NaN conditions.
      R"(if (this.X > 0.5) { V = 1; N = this.X; } else if (this.X <= -1 || this.X == this.X * 2) { V = 2; N = -this.X; }
         else { V = 3; N = this.X != 0.25; }
         this.Color.R = V; this.Color.G = N >= 0 ? N : -N; this.Color.B = !(this.X < this.Y) && this.X >= 0;
         this.Color.A = (this.X < Cells.Position.X) + (this.X == Cells.Position.X) * 2 + (Cells.Position.Z > this.X) * 4;)",
      // Calls on one way only, while the lanes of the other wait with their values on the stack.
      R"(V = this.X > 0.5 ? 2 : sin(this.X); N = this.X < 0.25 ? cos(this.X) * 3 : clamp(this.X, 0.3, 0.6);)",
      // Helpers that store into the code's own constants.
      R"(V = min(this.X, 0.5) + max(this.X, this.Y) + floor(this.X * 3) + round(this.X) + mod(this.X, 0.3);
         N = sign(this.X) + lerp(this.X, 1, this.Y); this.Color.R = V; this.Color.G = ceil(this.X) + N;)",
      // Cells of every kind read, stores into another component's cells (an integer's too).
      R"(Cells.Position.Z = this.X * 2; Cells.Count = this.X; V = Cells.Position.Z + Cells.Count;
         this.Color.R = Cells.Flag + Cells.Level + Cells.Caption + Cells.Other; this.Color.G = Cells.Color.R * this.X;)",
      // Compound stores, nested choices, a colour the code leaves alone but for one element, a cell stored
      // on some ways only.
      R"(V = this.X; V += 1; V *= V; V -= this.Y; V /= 3; this.Color.R = V > 1 ? (V > 2 ? 1 : V) : 0;
         if (this.X > 0.5) Cells.Color.B = this.X;)",
      "",
  };
  for (const char* Formula : Formulas)
    for (const std::int32_t Count : {TCodeBatch::MaxLanes, 21, 1}) EXPECT_TRUE(ExpectLaneAfterLane(Formula, Count));
}

TEST_F(CodeBatch, GivesWhatRunningTheLanesOneAfterAnotherGivesOnRandomFormulas) {
  std::vector<float> X = Positions();
  std::erase_if(X, [](float Value) { return std::isnan(Value) && Bits(Value) != 0xFFC00000u; });
  TFormulaGenerator Generator(34);
  int Batched = 0;
  for (int Formula = 0; Formula < 600; ++Formula) {
    const std::string Source = Generator.Next();
    if (Source.size() < 320) Batched += ExpectLaneAfterLane(Source, 200, X) ? 1 : 0;  // fits a code list
  }
  // Left out: formulas that read V or N after a branch stored it on one way only, and those that
  // store the colour's red on some ways only. The comparison counts when many run together.
  EXPECT_GT(Batched, 150);
}

TEST_F(CodeBatch, LeavesToRunCodeWhatLanesOneAfterAnotherWouldSeeOfEachOther) {
  const char* const Formulas[] = {
      "this.Color.R = V; V = this.X;",                  // the lane before's value
      "if (this.X > 0.5) V = 1; this.Color.R = this.X;",  // an output stored on some ways only
      "V = rnd(); this.Color.R = V;",  // draws in the lanes' order
      "this.Color.R = random(0, 1);",
      "this.X = this.X * 2; this.Color.R = this.X;",    // the varying cell itself
      "this.X = 0.5; this.Color.R = this.X;",
      "V = 0; while (V < this.X) V += 0.25; this.Color.R = V;",
      "return this.X;",
      "Cells.Level = this.X;",  // a byte cell keeps part of the value
  };
  for (const char* Formula : Formulas) {
    TBatchWorld World(Formula);
    EXPECT_FALSE(TCodeBatch::Make(World.Pixel->Expression, &World.Pixel->X, World.Outputs)) << Formula;
  }
}

// Code that rewrites what an instruction does stays with the machine that reads it as it runs: code
// that stores into a jump's distance, and code whose call another code rewrote since it was translated.
TEST_F(CodeBatch, LeavesToRunCodeCodeWhoseInstructionsChange) {
  TBatchWorld Jumping("this.Color.R = this.X > 0.5 ? sin(this.X) : 1;");
  TQuorComponentList& Code = Jumping.Pixel->Expression;
  const auto Jump = std::find_if(Code.begin(), Code.end(), [](const TQuorComponent* Instruction) { return dynamic_cast<const TExpJump*>(Instruction); });
  ASSERT_NE(Jump, Code.end());
  TCodeBuilder(Code).Store(PropertyRefByName(**Jump, "Destination"), 0);
  EXPECT_FALSE(TCodeBatch::Make(Code, &Jumping.Pixel->X, Jumping.Outputs));

  TBatchWorld Rewritten("this.Color.R = sin(this.X);");
  RunCode(Rewritten.Pixel->Expression);
  for (TQuorComponent* Instruction : Rewritten.Pixel->Expression)
    if (auto* Call = dynamic_cast<TExpFuncCall*>(Instruction)) Call->Kind = FuncCos;  // as a store into it does
  EXPECT_FALSE(TCodeBatch::Make(Rewritten.Pixel->Expression, &Rewritten.Pixel->X, Rewritten.Outputs));
}

} // namespace
} // namespace quor::test
