// Typed access for bitmap producers to the content they refresh and to the producer stack.
#pragma once

#include "bitmap/quor_bitmap.h"
#include "core/content_producer.h"

namespace quor {

// The content being refreshed, which must be a bitmap (a bitmap producer in another content's
// list is fatal).
const TQuorBitmap& BitmapBeingProduced(const TContent& Content);

// Pops the top of Stack, which must be a bitmap (fatal when another producer left something else).
TQuorBitmap* PopBitmap(TContentStack& Stack);
// The top of Stack, left on it, which must be a bitmap likewise.
TQuorBitmap& BitmapOnTop(const TContentStack& Stack);

} // namespace quor
