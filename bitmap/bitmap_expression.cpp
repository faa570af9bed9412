// Computing a bitmap's pixels with expression code.
#include "bitmap/bitmap_expression.h"

#include "bitmap/bitmap_stack.h"
#include "core/component_manager.h"
#include "expr/exp_base.h"
#include "expr/expression_machine.h"

#include <memory>

namespace quor {

QUOR_REGISTER_CLASS(TBitmapExpression);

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
  Y = 0;
  for (std::int32_t Row = 0; Row < Height; ++Row) {
    X = 0;
    for (std::int32_t Column = 0; Column < Width; ++Column) {
      RunCode(Expression);
      Pixels.push_back(Color);
      X += StepX;
    }
    Y += StepY;
  }
  Target->SetPixels(std::move(Pixels));
  Target->UseTexture();
  Target->EndUseTexture();
  Stack.Push(Target.release());
}

} // namespace quor
