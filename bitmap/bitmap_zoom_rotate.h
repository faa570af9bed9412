// TBitmapZoomRotate: a bitmap producer that redraws the previous image magnified and turned.
#pragma once

#include "core/content_producer.h"

namespace quor {

class TBitmapZoomRotate : public TContentProducer {
public:
  void DeclareProperties(TQuorPropertyList& List) override;
  // Replaces the top bitmap of the stack with its zoomed, rotated copy; nothing on an empty stack.
  void Produce(TContent& Content, TContentStack& Stack) override;

  // 0 keeps the size, Z magnifies by 9 / (9 - 2Z); negative values shrink and mirror-repeat.
  float Zoom = 0;
  // About the centre, in turns, counter-clockwise.
  float Rotation = 0;
};

} // namespace quor
