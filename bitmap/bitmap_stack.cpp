// Type checks between bitmap producers and the content stack.
#include "bitmap/bitmap_stack.h"

#include "platform/fatal_error.h"

namespace quor {

// Checks that content handed to bitmap producers really is a TQuorBitmap and stops with a fatal
// error otherwise. The content being refreshed is tested directly; both stack functions share one
// message and differ in whether the entry is removed.
const TQuorBitmap& BitmapBeingProduced(const TContent& Content) {
  const auto* Bitmap = dynamic_cast<const TQuorBitmap*>(&Content);
  if (!Bitmap) ShowFatalError("A bitmap producer is in the producers of something that is not a bitmap");
  return *Bitmap;
}

namespace {
constexpr const char* NotABitmap = "A bitmap producer's input is not a bitmap";
}

TQuorBitmap* PopBitmap(TContentStack& Stack) { return ContentAs<TQuorBitmap>(Stack.Pop(), NotABitmap); }

TQuorBitmap& BitmapOnTop(const TContentStack& Stack) { return ContentOnTop<TQuorBitmap>(Stack, NotABitmap); }

} // namespace quor
