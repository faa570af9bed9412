// TBitmapExpression: a bitmap producer that computes every pixel with expression code.
#pragma once

#include "core/content_producer.h"

namespace quor {

class TBitmapExpression : public TContentProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Pushes a new bitmap whose pixels the code computed; takes nothing from the stack.
  void Produce(TContent& Content, TContentStack& Stack) override;

  // Run once per pixel: reads X and Y, writes Color.
  TQuorComponentList Expression;
  // The pixel's position: 0 at the left edge and the bottom row, advancing by 1/width and 1/height.
  float X = 0;
  float Y = 0;
  // The pixel's colour; not reset between pixels, so an element the code leaves alone carries over.
  TColor4 Color;
};

} // namespace quor
