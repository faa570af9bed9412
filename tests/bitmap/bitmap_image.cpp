// Reading bitmaps and the back buffer for pixel comparisons.
#include "tests/bitmap/bitmap_image.h"

#include "bitmap/bitmap_rect.h"
#include "core/component_manager.h"

#include <GL/gl.h>

namespace quor::test {

TPixel TBitmapImage::At(std::int32_t X, std::int32_t Y) const {
  // Pixels are four bytes each in rows without padding: in an image 64 wide, (2, 1) starts at (64
  // + 2) * 4 = 264. X and Y must lie inside the image.
  const std::size_t Offset = (static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X)) * 4;
  return {Bytes[Offset], Bytes[Offset + 1], Bytes[Offset + 2], Bytes[Offset + 3]};
}

TBitmapImage ReadBitmap(TQuorBitmap& Bitmap) {
  TBitmapImage Image;
  Bitmap.UseTexture();
  // The size comes from the bound texture itself, not from the bitmap's size codes, so tests can
  // compare the two.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &Image.Width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &Image.Height);
  Image.Bytes.resize(static_cast<std::size_t>(Image.Width) * static_cast<std::size_t>(Image.Height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, Image.Bytes.data());
  Bitmap.EndUseTexture();
  return Image;
}

void AddRect(TQuorBitmap& Bitmap, const TRect4& Rect, const TColor4& Color) {
  auto* Producer = CreateComponent<TBitmapRect>(&Bitmap.Producers);
  // Direct writes set no change flag: a bitmap already built needs Change() before Update() draws
  // this.
  Producer->Rect = Rect;
  Producer->Color = Color;
}

} // namespace quor::test
