// Counting matching pixels in a rectangle of a picture.
#include "tests/support/picture_area.h"

namespace quor::test {

int CountPixels(const TRgbImage& Picture, const TPictureArea& Area,
                const std::function<bool(int R, int G, int B)>& Matches) {
  int Count = 0;
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    for (int X = Area.Left; X < Area.Right; ++X) {
      const std::uint8_t* Pixel = Picture.PixelAt(X, Y);
      Count += Matches(Pixel[0], Pixel[1], Pixel[2]);
    }
  return Count;
}

} // namespace quor::test
