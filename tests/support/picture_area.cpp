// Counting matching pixels in a rectangle of a picture, and comparing two pictures in one.
#include "tests/support/picture_area.h"

#include <cstring>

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

bool SameArea(const TRgbImage& A, const TRgbImage& B, const TPictureArea& Area) {
  const auto RowBytes = static_cast<std::size_t>(Area.Right - Area.Left) * 3;
  for (int Y = Area.Top; Y < Area.Bottom; ++Y)
    if (std::memcmp(A.PixelAt(Area.Left, Y), B.PixelAt(Area.Left, Y), RowBytes) != 0) return false;
  return true;
}

} // namespace quor::test
