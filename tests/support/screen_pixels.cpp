// Reading the back buffer for rendering tests.
#include "tests/support/screen_pixels.h"

#include <GL/gl.h>

namespace quor::test {

// Copies pixels from the back buffer of the current OpenGL context, singly or all at once, and
// prints them as numbers for test failures.
std::ostream& operator<<(std::ostream& Out, const TScreenPixel& Pixel) {
  return Out << '(' << int{Pixel.R} << ", " << int{Pixel.G} << ", " << int{Pixel.B} << ", " << int{Pixel.A} << ')';
}

TScreenPixel ReadScreenPixel(std::int32_t X, std::int32_t Y) {
  TScreenPixel Pixel;
  // Chosen again for each read, as a test may have left another read buffer selected.
  glReadBuffer(GL_BACK);
  glReadPixels(X, Y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &Pixel);
  return Pixel;
}

std::vector<TScreenPixel> ReadBackBufferPixels() {
  std::vector<TScreenPixel> Image(static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
  glReadBuffer(GL_BACK);
  // Rows of 4-byte pixels need no padding at this alignment, whatever a test set before.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, ScreenWidth, ScreenHeight, GL_RGBA, GL_UNSIGNED_BYTE, Image.data());
  return Image;
}

} // namespace quor::test
