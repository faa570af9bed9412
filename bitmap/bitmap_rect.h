// TBitmapRect: a bitmap producer that draws a filled, opaque rectangle.
#pragma once

#include "core/content_producer.h"

namespace quor {

class TBitmapRect : public TContentProducer {
public:
  TBitmapRect();
  void DeclareProperties(TQuorPropertyList& List) override;
  // Draws over the top bitmap of the stack (without clearing), or into a new cleared bitmap.
  void Produce(TContent& Content, TContentStack& Stack) override;

  // Red, green and blue are used; the rectangle is always opaque.
  TColor4 Color;
  // X1, Y1, X2, Y2, both axes -1..+1 across the bitmap, +Y up.
  TRect4 Rect;
};

} // namespace quor
