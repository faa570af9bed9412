// WritePngFile with libpng's simplified interface.
#include "tools/pictures/png_file.h"

#include "platform/fatal_error.h"
#include "platform/output_file.h"

#include <png.h>

#include <cstdint>
#include <vector>

namespace quor {

void WritePngFile(const std::string& Path, const TRgbImage& Image) {
  png_image Description{};
  Description.version = PNG_IMAGE_VERSION;
  Description.width = static_cast<png_uint_32>(Image.Width);
  Description.height = static_cast<png_uint_32>(Image.Height);
  Description.format = PNG_FORMAT_RGB;
  // Runs write a picture per frame; speed matters more than the last bytes of compression.
  Description.flags = PNG_IMAGE_FLAG_FAST;
  // Encoded in memory first: libpng's own file writer deletes the file when it fails, even one that
  // was there before. The buffer has the largest size the encoding can take, so the picture is
  // compressed once, not once to learn its size and again to keep it.
  std::vector<std::uint8_t> Encoded(PNG_IMAGE_PNG_SIZE_MAX(Description));
  png_alloc_size_t Size = Encoded.size();
  const bool Written =
      png_image_write_to_memory(&Description, Encoded.data(), &Size, 0, Image.Pixels.data(), 0, nullptr) != 0;
  if (!Written) {
    const std::string Reason = Description.message;
    png_image_free(&Description);
    ShowFatalError("Unable to write " + Path + ": " + Reason);
  }
  Encoded.resize(Size);
  WriteOutputFile(Path, Encoded, false);
}

} // namespace quor
