// Expression machine speed: per-pixel colour formulas run as code through RunCode, as native C++ and,
// where LuaJIT is installed, in LuaJIT's interpreter. One formula is half noise, the shared function
// every side calls; the other is arithmetic, two sines and a clamp, which shows the machine's own cost,
// and both as the whole build of a 1024 x 1024 bitmap.
#include "bench/timed_reporter.h"
#include "bitmap/bitmap_expression.h"
#include "bitmap/quor_bitmap.h"
#include "core/component_manager.h"
#include "core/screen_size.h"
#include "expr/code_builder.h"
#include "expr/define_variable.h"
#include "expr/expression_machine.h"
#include "math/noise.h"
#include "math/quor_math.h"
#include "platform/headless/headless_platform.h"
#include "tools/format/source_file.h"
#include "tools/language/code_components.h"
#include "tools/language/expression_compiler.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <memory>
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
QUOR_REGISTER_TEST_CLASS(TPixelContext, 250);

constexpr int Side = 64;
constexpr int WaveSide = 1024;
constexpr std::uint8_t WaveSizeCode = 5;  // 32 << 5 = 1024 pixels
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

void CountPixels(benchmark::State& State, int ImageSide) {
  State.counters["ns_per_pixel"] = benchmark::Counter(double(State.iterations()) * ImageSide * ImageSide,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Shade answers the number of instructions the pixel ran.
template <typename TPixel, typename PerPixel>
void RunImage(benchmark::State& State, int ImageSide, TPixel& Pixel, PerPixel&& Shade) {
  std::int64_t Instructions = 0;
  for (auto _ : State) {
    for (int Y = 0; Y < ImageSide; ++Y)
      for (int X = 0; X < ImageSide; ++X) {
        Pixel.X = X * (1.0f / ImageSide);
        Pixel.Y = Y * (1.0f / ImageSide);
        Instructions += Shade();
        benchmark::DoNotOptimize(Pixel.Color);
      }
  }
  CountPixels(State, ImageSide);
  if (Instructions > 0)
    State.counters["ns_per_instruction"] =
        benchmark::Counter(double(Instructions), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FormulaThroughRunCode(benchmark::State& State) {
  TFormula Formula;
  RunCode(Formula.Code);  // grows the stack to its working depth
  const std::int32_t Capacity = ExpressionStack.GetCapacity();
  RunImage(State, Side, *Formula.Pixel, [&Formula] {
    RunCode(Formula.Code);
    return ElseInstructions + (Formula.V->Value > 0.5f ? 1 : 0);
  });
  if (ExpressionStack.GetCapacity() != Capacity) State.SkipWithError("the stack grew while running");
}
BENCHMARK(BM_FormulaThroughRunCode);

void BM_FormulaNative(benchmark::State& State) {
  TFormula Formula;
  float N = 0, V = 0;
  RunImage(State, Side, *Formula.Pixel, [&] {
    NativeFormula(*Formula.Pixel, N, V);
    return ElseInstructions + (V > 0.5f ? 1 : 0);
  });
}
BENCHMARK(BM_FormulaNative);

#ifdef QUOR_BENCH_LUAJIT
void BM_FormulaLuaJitInterpreter(benchmark::State& State) {
  // The same steps as the benchmark's code: N, then V clamped to [0, 1], then the colour.
  bench::TLuaJitFormula Formula(R"(
    local noise3 = noise3
    return function(side, time)
      local pixel = { r = 0, g = 0, b = 0 }
      for y = 0, side - 1 do
        for x = 0, side - 1 do
          local px, py = x * (1 / side), y * (1 / side)
          local n = noise3(px * 4, py * 4, time)
          local v = (n * 0.5 + 0.5) * 1.2 - 0.1
          if v < 0 then v = 0 elseif v > 1 then v = 1 end
          if v > 0.5 then pixel.r = v * v else pixel.r = 1 - v end
          pixel.g = v
          pixel.b = n * n
        end
      end
      return pixel.r + pixel.g + pixel.b
    end)");
  const float Time = TPixelContext().Time;
  for (auto _ : State) benchmark::DoNotOptimize(Formula.RunImage(Side, Time));
  CountPixels(State, Side);
}
BENCHMARK(BM_FormulaLuaJitInterpreter);
#endif

// The wave formula, as the language compiles it into a bitmap expression's code (V a variable).
constexpr const char* WaveSource = R"(
  V = clamp(sin(this.X * 12.5) * cos(this.Y * 7.25) * 0.5 + 0.5, 0, 1);
  this.Color.R = V > 0.5 ? V * V : 1 - V;
  this.Color.G = abs(V - 0.5) * 2;
  this.Color.B = V;
  this.Color.A = 1;
)";

// The same steps in C++, with the machine's roundings: sine and cosine in double precision, each
// result a 32-bit float.
void NativeWave(TBitmapExpression& Pixel, float& V) {
  const float Sine = static_cast<float>(std::sin(double(Pixel.X * 12.5f)));
  const float Cosine = static_cast<float>(std::cos(double(Pixel.Y * 7.25f)));
  V = Clamp(Sine * Cosine * 0.5f + 0.5f, 0, 1);
  Pixel.Color.R = V > 0.5f ? V * V : 1 - V;
  Pixel.Color.G = std::fabs(V - 0.5f) * 2;
  Pixel.Color.B = V;
  Pixel.Color.A = 1;
}

// A bitmap of WaveSide x WaveSide pixels made by a formula whose variables are N and V.
struct TFormulaBitmap {
  TQuorComponentList Owner;
  TDefineVariable* N = CreateComponent<TDefineVariable>(&Owner);
  TDefineVariable* V = CreateComponent<TDefineVariable>(&Owner);
  TQuorBitmap* Bitmap = CreateComponent<TQuorBitmap>(&Owner);
  TBitmapExpression* Producer = CreateComponent<TBitmapExpression>(&Bitmap->Producers);

  explicit TFormulaBitmap(const char* Source) {
    Bitmap->Width = Bitmap->Height = WaveSizeCode;
    const tools::TSourceFile File("formula", Source);
    const tools::TExpressionSource Text{File.GetText(), [&](std::size_t Offset) { return File.Locate(Offset); }};
    tools::AppendCodeComponents(tools::CompileExpression(Text, {{"N", N}, {"V", V}}, Producer), Producer->Expression);
  }
};

struct TWaveBitmap : TFormulaBitmap {
  TWaveBitmap() : TFormulaBitmap(WaveSource) {}
};

// The noise formula above as the language compiles it into a bitmap expression's code.
constexpr const char* NoiseSource = R"(
  N = noise3(this.X * 4, this.Y * 4, 0.3);
  V = clamp((N * 0.5 + 0.5) * 1.2 - 0.1, 0, 1);
  this.Color.R = V > 0.5 ? V * V : 1 - V;
  this.Color.G = V;
  this.Color.B = N * N;
  this.Color.A = 1;
)";

void BM_WaveThroughRunCode(benchmark::State& State) {
  TWaveBitmap Wave;
  RunCode(Wave.Producer->Expression);
  const std::int32_t Capacity = ExpressionStack.GetCapacity();
  RunImage(State, WaveSide, *Wave.Producer, [&Wave] {
    RunCode(Wave.Producer->Expression);
    return 0;
  });
  if (ExpressionStack.GetCapacity() != Capacity) State.SkipWithError("the stack grew while running");
}
BENCHMARK(BM_WaveThroughRunCode)->Unit(benchmark::kMillisecond);

void BM_WaveNative(benchmark::State& State) {
  TWaveBitmap Wave;
  float V = 0;
  RunImage(State, WaveSide, *Wave.Producer, [&] {
    NativeWave(*Wave.Producer, V);
    return 0;
  });
}
BENCHMARK(BM_WaveNative)->Unit(benchmark::kMillisecond);

// Everything a build of the bitmap does: the pixel buffer, the code for every pixel, the texture's upload.
void BuildBitmap(benchmark::State& State, TFormulaBitmap& Formula) {
  for (auto _ : State) {
    Formula.Bitmap->Change();
    Formula.Bitmap->Update();
    glFinish();
  }
  CountPixels(State, WaveSide);
}

void BM_WaveBitmapBuild(benchmark::State& State) {
  TWaveBitmap Wave;
  BuildBitmap(State, Wave);
}
BENCHMARK(BM_WaveBitmapBuild)->Unit(benchmark::kMillisecond);

void BM_NoiseBitmapBuild(benchmark::State& State) {
  TFormulaBitmap Noise(NoiseSource);
  BuildBitmap(State, Noise);
}
BENCHMARK(BM_NoiseBitmapBuild)->Unit(benchmark::kMillisecond);

#ifdef QUOR_BENCH_LUAJIT
void BM_WaveLuaJitInterpreter(benchmark::State& State) {
  bench::TLuaJitFormula Formula(R"(
    local sin, cos, abs = math.sin, math.cos, math.abs
    return function(side)
      local color = { r = 0, g = 0, b = 0, a = 0 }
      for y = 0, side - 1 do
        for x = 0, side - 1 do
          local px, py = x * (1 / side), y * (1 / side)
          local v = sin(px * 12.5) * cos(py * 7.25) * 0.5 + 0.5
          if v < 0 then v = 0 elseif v > 1 then v = 1 end
          if v > 0.5 then color.r = v * v else color.r = 1 - v end
          color.g = abs(v - 0.5) * 2
          color.b = v
          color.a = 1
        end
      end
      return color.r + color.g + color.b + color.a
    end)");
  for (auto _ : State) benchmark::DoNotOptimize(Formula.RunImage(WaveSide, 0));
  CountPixels(State, WaveSide);
}
BENCHMARK(BM_WaveLuaJitInterpreter)->Unit(benchmark::kMillisecond);
#endif

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  quor::SetPlatform(&quor::HeadlessPlatform());
  quor::Platform().OpenWindow(quor::ScreenWidth, quor::ScreenHeight, false, "quor expression benchmark");
  const int Status = quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    Reporter.PrintRatio("noise formula, RunCode / native time per pixel", "BM_FormulaThroughRunCode",
                        "BM_FormulaNative");
    Reporter.PrintRatio("noise formula, RunCode / LuaJIT interpreter time per pixel", "BM_FormulaThroughRunCode",
                        "BM_FormulaLuaJitInterpreter");
    Reporter.PrintRatio("wave formula, RunCode / native", "BM_WaveThroughRunCode", "BM_WaveNative");
    Reporter.PrintRatio("wave formula, RunCode / LuaJIT interpreter", "BM_WaveThroughRunCode",
                        "BM_WaveLuaJitInterpreter");
    Reporter.PrintRatio("wave formula, whole bitmap build / LuaJIT interpreter", "BM_WaveBitmapBuild",
                        "BM_WaveLuaJitInterpreter");
  });
  quor::Platform().CloseWindow();
  return Status;
}
