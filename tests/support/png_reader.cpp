// ReadPngFile with libpng's simplified interface.
#include "tests/support/png_reader.h"

#include <png.h>

namespace quor::test {

// Decodes a PNG in two libpng steps, header first and pixels second, because the header gives the
// size of the buffer that the second step fills.
std::optional<TRgbImage> ReadPngFile(const std::string& Path) {
  png_image Description{};
  Description.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&Description, Path.c_str())) return std::nullopt;
  // Set between the two steps, this makes libpng convert grey, palette and alpha pictures to 3
  // bytes a pixel.
  Description.format = PNG_FORMAT_RGB;
  TRgbImage Image{static_cast<std::int32_t>(Description.width), static_cast<std::int32_t>(Description.height),
                  std::vector<std::uint8_t>(PNG_IMAGE_SIZE(Description))};
  if (!png_image_finish_read(&Description, nullptr, Image.Pixels.data(), 0, nullptr)) {
    png_image_free(&Description);
    return std::nullopt;
  }
  return Image;
}

} // namespace quor::test
