// ReadBackBuffer with glReadPixels.
#include "render/back_buffer.h"

#include <GL/gl.h>

#include <algorithm>

namespace quor {

// Copies the back buffer into a tightly packed RGB image, then mirrors the rows in place so that
// the top one comes first.
TRgbImage ReadBackBuffer(std::int32_t Width, std::int32_t Height) {
  TRgbImage Image{Width, Height, std::vector<std::uint8_t>(static_cast<std::size_t>(Width) * Height * 3)};
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // A width of 5 gives 15-byte rows; the default alignment of 4 would pad them and could overrun
  // the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, Image.Pixels.data());
  glPopClientAttrib();
  // OpenGL's rows run from the bottom.
  const std::size_t RowBytes = static_cast<std::size_t>(Width) * 3;
  // Height 5 swaps rows 0 and 4, then 1 and 3; row 2 stays.
  for (std::int32_t Top = 0, Bottom = Height - 1; Top < Bottom; ++Top, --Bottom)
    std::swap_ranges(Image.Pixels.begin() + Top * RowBytes, Image.Pixels.begin() + (Top + 1) * RowBytes,
                     Image.Pixels.begin() + Bottom * RowBytes);
  return Image;
}

} // namespace quor
