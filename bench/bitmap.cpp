// Bitmap build speed at 256 x 256: per-pixel expression code against a rectangle drawn by OpenGL,
// and the expression's code alone, without the texture upload.
#include "bench/timed_reporter.h"
#include "bitmap/bitmap_expression.h"
#include "bitmap/bitmap_rect.h"
#include "bitmap/quor_bitmap.h"
#include "core/component_manager.h"
#include "core/screen_size.h"
#include "expr/code_builder.h"
#include "expr/expression_machine.h"
#include "platform/headless/headless_platform.h"

#include <GL/gl.h>

#include <memory>
#include <string>

namespace quor {
namespace {

// Times full rebuilds of a bitmap with an expression producer and with a rectangle producer, and
// the expression's code run by itself. Each benchmark makes its own bitmap and attaches one
// producer; the two build benchmarks then share one timed loop. The ratios printed at the end find
// their results by benchmark name, so renaming a function means changing its string in main too.
constexpr std::uint8_t SizeCode = 3;  // 256 pixels
// Has to agree with SizeCode: 32 << 3 = 256 a side, 65,536 pixels in all.
constexpr std::int64_t Pixels = 256 * 256;

// Color := (X, Y, X * Y, 1).
TBitmapExpression* AddGradient(TQuorBitmap& Bitmap) {
  auto* Producer = CreateComponent<TBitmapExpression>(&Bitmap.Producers);
  const TPropertyRef X = PropertyRefByName(*Producer, "X"), Y = PropertyRefByName(*Producer, "Y");
  // Each assignment pushes the target's pointer, then the value, then OpAssign; the index picks
  // the colour channel. At X = 0.5, Y = 0.25 the third channel becomes 0.125.
  TCodeBuilder(Producer->Expression)
      .Ptr(PropertyRefByName(*Producer, "Color", 0)).Value(X).Op(OpAssign)
      .Ptr(PropertyRefByName(*Producer, "Color", 1)).Value(Y).Op(OpAssign)
      .Ptr(PropertyRefByName(*Producer, "Color", 2)).Value(X).Value(Y).Op(OpMultiply).Op(OpAssign)
      .Store(PropertyRefByName(*Producer, "Color", 3), 1);
  return Producer;
}

std::unique_ptr<TQuorBitmap> MakeBitmap() {
  std::unique_ptr<TQuorBitmap> Bitmap(CreateComponent<TQuorBitmap>());
  // These fields take the size code, not a number of pixels.
  Bitmap->Width = Bitmap->Height = SizeCode;
  return Bitmap;
}

// Rebuilds the bitmap each iteration and waits for OpenGL to finish the work.
void Rebuild(benchmark::State& State, TQuorBitmap& Bitmap) {
  for (auto _ : State) {
    Bitmap.Change();
    Bitmap.Update();
    // OpenGL may queue commands and return early; without this wait, unfinished work would drop
    // out of the measured time.
    glFinish();
  }
  State.SetItemsProcessed(State.iterations() * Pixels);
}

void BM_ExpressionBitmapBuild(benchmark::State& State) {
  const std::unique_ptr<TQuorBitmap> Bitmap = MakeBitmap();
  AddGradient(*Bitmap);
  Rebuild(State, *Bitmap);
}
BENCHMARK(BM_ExpressionBitmapBuild)->Unit(benchmark::kMillisecond);

void BM_ExpressionCodeAlone(benchmark::State& State) {
  const std::unique_ptr<TQuorBitmap> Bitmap = MakeBitmap();
  const TBitmapExpression* Producer = AddGradient(*Bitmap);
  // X and Y stay unchanged here, which does not alter the instruction count, since the code has no
  // jumps.
  for (auto _ : State)
    for (std::int64_t I = 0; I < Pixels; ++I) RunCode(Producer->Expression);
  State.SetItemsProcessed(State.iterations() * Pixels);
}
BENCHMARK(BM_ExpressionCodeAlone)->Unit(benchmark::kMillisecond);

void BM_RectangleBitmapBuild(benchmark::State& State) {
  const std::unique_ptr<TQuorBitmap> Bitmap = MakeBitmap();
  CreateComponent<TBitmapRect>(&Bitmap->Producers);
  Rebuild(State, *Bitmap);
}
BENCHMARK(BM_RectangleBitmapBuild)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  quor::SetPlatform(&quor::HeadlessPlatform());
  // The window comes before the benchmarks because building bitmaps needs its OpenGL context.
  quor::Platform().OpenWindow(quor::ScreenWidth, quor::ScreenHeight, false, "quor bitmap benchmark");
  // The status is kept so that the window can be closed before returning it.
  const int Status = quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    Reporter.PrintRatio("expression build / its code alone", "BM_ExpressionBitmapBuild", "BM_ExpressionCodeAlone");
    Reporter.PrintRatio("expression build / rectangle build", "BM_ExpressionBitmapBuild", "BM_RectangleBitmapBuild",
                        "%.1f");
  });
  quor::Platform().CloseWindow();
  return Status;
}
