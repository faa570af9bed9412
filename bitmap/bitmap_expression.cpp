// Computing a bitmap's pixels with expression code.
#include "bitmap/bitmap_expression.h"

#include "bitmap/bitmap_stack.h"
#include "core/component_manager.h"
#include "expr/code_batch.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

#include <algorithm>
#include <memory>

namespace quor {

QUOR_REGISTER_CLASS(TBitmapExpression);

namespace {

void ProduceRowPixelByPixel(TBitmapExpression& Producer, std::int32_t Width, float StepX, TBitmapPixels& Pixels) {
  for (std::int32_t Column = 0; Column < Width; ++Column) {
    RunCode(Producer.Expression);
    Pixels.push_back(Producer.Color);
    Producer.X += StepX;
  }
}

// The same positions, summed as above, in runs of the batch's lanes.
void ProduceRowTogether(TBitmapExpression& Producer, TCodeBatch& Batch, std::int32_t Width, float StepX,
                        TBitmapPixels& Pixels) {
  float Positions[TCodeBatch::MaxLanes];
  for (std::int32_t Column = 0; Column < Width; Column += TCodeBatch::MaxLanes) {
    const std::int32_t Count = std::min(Width - Column, TCodeBatch::MaxLanes);
    for (std::int32_t Lane = 0; Lane < Count; ++Lane) {
      Positions[Lane] = Producer.X;
      Producer.X += StepX;
    }
    Batch.Run(Positions, Count);
    for (std::int32_t Lane = 0; Lane < Count; ++Lane)
      Pixels.push_back({Batch.Output(0, Lane), Batch.Output(1, Lane), Batch.Output(2, Lane), Batch.Output(3, Lane)});
  }
}

} // namespace

void TBitmapExpression::DeclareProperties(TQuorPropertyList& List) {
  TContentProducer::DeclareProperties(List);
  List.AddProperty<&TBitmapExpression::Expression>("Expression", PropExpression).ElementsOf<TExpBase>();
  List.AddProperty<&TBitmapExpression::X>("X", PropFloat).Runtime();
  List.AddProperty<&TBitmapExpression::Y>("Y", PropFloat).Runtime();
  List.AddProperty<&TBitmapExpression::Color>("Color", PropColor).Runtime();
}

void TBitmapExpression::Produce(TContent& Content, TContentStack& Stack) {
  std::unique_ptr<TQuorBitmap> Target(TQuorBitmap::CreateSizedLike(BitmapBeingProduced(Content)));
  const std::int32_t Width = Target->PixelWidth();
  const std::int32_t Height = Target->PixelHeight();
  // Reserved rather than sized: the loop's appends are the buffer's one pass before the upload.
  TBitmapPixels Pixels;
  Pixels.reserve(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
  // The positions accumulate as 32-bit sums, so they carry that rounding.
  const float StepX = 1.0f / static_cast<float>(Width);
  const float StepY = 1.0f / static_cast<float>(Height);
  // Code that allows it runs a row's pixels together, each instruction over the whole run of them.
  const float* const Channels[] = {&Color.R, &Color.G, &Color.B, &Color.A};
  const std::unique_ptr<TCodeBatch> Batch = TCodeBatch::Make(Expression, &X, Channels);
  Y = 0;
  for (std::int32_t Row = 0; Row < Height; ++Row) {
    X = 0;
    if (Batch)
      ProduceRowTogether(*this, *Batch, Width, StepX, Pixels);
    else
      ProduceRowPixelByPixel(*this, Width, StepX, Pixels);
    Y += StepY;
  }
  Target->SetPixels(std::move(Pixels));
  Target->UseTexture();
  Target->EndUseTexture();
  Stack.Push(Target.release());
}

} // namespace quor
