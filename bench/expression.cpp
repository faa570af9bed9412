// Expression machine speed: a per-pixel colour formula run as code through RunCode, as native C++ and,
// where LuaJIT is installed, in LuaJIT's interpreter.
#include "bench/timed_reporter.h"
#include "core/component_manager.h"
#include "expr/code_builder.h"
#include "expr/define_variable.h"
#include "expr/expression_machine.h"
#include "math/noise.h"
#include "math/quor_math.h"

#include <cstdio>
#include <string>

#ifdef QUOR_BENCH_LUAJIT
#include "bench/luajit_formula.h"
#endif

namespace quor {
namespace {

// The per-pixel values a bitmap expression sees, and the colour its code writes.
class TPixelContext : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override {
    TQuorComponent::DeclareProperties(List);
    List.AddProperty<&TPixelContext::X>("X", PropFloat);
    List.AddProperty<&TPixelContext::Y>("Y", PropFloat);
    List.AddProperty<&TPixelContext::Time>("Time", PropFloat);
    List.AddProperty<&TPixelContext::Color>("Color", PropColor);
  }
  float X = 0, Y = 0, Time = 0.3f;
  TColor4 Color;
};
QUOR_REGISTER_CLASS(TPixelContext, 250);

constexpr int Side = 64;
// Instructions of the formula below; the then-branch runs one more (its closing jump).
constexpr int ElseInstructions = 40;

// N := Noise3(X*4, Y*4, Time); V := Clamp((N*0.5 + 0.5)*1.2 - 0.1, 0, 1);
// R := V > 0.5 ? V*V : 1 - V; G := V; B := N*N.
void NativeFormula(TPixelContext& Pixel, float& N, float& V) {
  N = Noise3(Pixel.X * 4, Pixel.Y * 4, Pixel.Time);
  V = Clamp((N * 0.5f + 0.5f) * 1.2f - 0.1f, 0, 1);
  Pixel.Color.R = V > 0.5f ? V * V : 1 - V;
  Pixel.Color.G = V;
  Pixel.Color.B = N * N;
}

struct TFormula {
  TQuorComponentList Owner;
  TPixelContext* Pixel = CreateComponent<TPixelContext>(&Owner);
  TDefineVariable* N = CreateComponent<TDefineVariable>(&Owner);
  TDefineVariable* V = CreateComponent<TDefineVariable>(&Owner);
  TQuorComponentList Code;

  TFormula() {
    const TPropertyRef NRef = PropertyRefByName(*N, "Value"), VRef = PropertyRefByName(*V, "Value");
    const TPropertyRef Red = PropertyRefByName(*Pixel, "Color", 0), Green = PropertyRefByName(*Pixel, "Color", 1);
    const TPropertyRef Blue = PropertyRefByName(*Pixel, "Color", 2);
    TCodeBuilder(Code)
        .Ptr(NRef)
        .Value(PropertyRefByName(*Pixel, "X")).Constant(4).Op(OpMultiply)
        .Value(PropertyRefByName(*Pixel, "Y")).Constant(4).Op(OpMultiply)
        .Value(PropertyRefByName(*Pixel, "Time")).Call(FuncNoise3)
        .Op(OpAssign)
        .Ptr(VRef)
        .Value(NRef).Constant(0.5f).Op(OpMultiply).Constant(0.5f).Op(OpPlus)
        .Constant(1.2f).Op(OpMultiply).Constant(0.1f).Op(OpMinus)
        .Constant(0).Constant(1).Call(FuncClamp)
        .Op(OpAssign)
        .Value(VRef).Constant(0.5f).Jump(JumpLessEqual, 6)
        .Ptr(Red).Value(VRef).Value(VRef).Op(OpMultiply).Op(OpAssign).Jump(JumpAlways, 5)
        .Ptr(Red).Constant(1).Value(VRef).Op(OpMinus).Op(OpAssign)
        .Ptr(Green).Value(VRef).Op(OpAssign)
        .Ptr(Blue).Value(NRef).Value(NRef).Op(OpMultiply).Op(OpAssign);
    if (Code.GetCount() != ElseInstructions + 6) std::fprintf(stderr, "formula miscounted\n");
  }
};

template <typename PerPixel>
void RunImage(benchmark::State& State, TPixelContext& Pixel, PerPixel&& Shade) {
  std::int64_t Instructions = 0;
  for (auto _ : State) {
    for (int Y = 0; Y < Side; ++Y)
      for (int X = 0; X < Side; ++X) {
        Pixel.X = X * (1.0f / Side);
        Pixel.Y = Y * (1.0f / Side);
        Instructions += Shade();
        benchmark::DoNotOptimize(Pixel.Color);
      }
  }
  State.counters["ns_per_pixel"] =
      benchmark::Counter(double(State.iterations()) * Side * Side, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  State.counters["ns_per_instruction"] =
      benchmark::Counter(double(Instructions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FormulaThroughRunCode(benchmark::State& State) {
  TFormula Formula;
  RunCode(Formula.Code);  // grows the stack to its working depth
  const std::int32_t Capacity = ExpressionStack.GetCapacity();
  RunImage(State, *Formula.Pixel, [&Formula] {
    RunCode(Formula.Code);
    return ElseInstructions + (Formula.V->Value > 0.5f ? 1 : 0);
  });
  if (ExpressionStack.GetCapacity() != Capacity) State.SkipWithError("the stack grew while running");
}
BENCHMARK(BM_FormulaThroughRunCode);

void BM_FormulaNative(benchmark::State& State) {
  TFormula Formula;
  float N = 0, V = 0;
  RunImage(State, *Formula.Pixel, [&] {
    NativeFormula(*Formula.Pixel, N, V);
    return ElseInstructions + (V > 0.5f ? 1 : 0);
  });
}
BENCHMARK(BM_FormulaNative);

#ifdef QUOR_BENCH_LUAJIT
void BM_FormulaLuaJitInterpreter(benchmark::State& State) {
  bench::TLuaJitFormula Formula;
  const float Time = TPixelContext().Time;
  for (auto _ : State) benchmark::DoNotOptimize(Formula.RunImage(Side, Time));
  State.counters["ns_per_pixel"] =
      benchmark::Counter(double(State.iterations()) * Side * Side, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormulaLuaJitInterpreter);
#endif

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    Reporter.PrintRatio("RunCode / native time per pixel", "BM_FormulaThroughRunCode", "BM_FormulaNative");
    Reporter.PrintRatio("RunCode / LuaJIT interpreter time per pixel", "BM_FormulaThroughRunCode",
                        "BM_FormulaLuaJitInterpreter");
  });
}
