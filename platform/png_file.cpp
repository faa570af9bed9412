// WritePngFile with libpng's simplified interface.
#include "platform/png_file.h"

#include "platform/fatal_error.h"

#include <png.h>

namespace quor {

void WritePngFile(const std::string& Path, const TRgbImage& Image) {
  png_image Description{};
  Description.version = PNG_IMAGE_VERSION;
  Description.width = static_cast<png_uint_32>(Image.Width);
  Description.height = static_cast<png_uint_32>(Image.Height);
  Description.format = PNG_FORMAT_RGB;
  // Runs write a picture per frame; speed matters more than the last bytes of compression.
  Description.flags = PNG_IMAGE_FLAG_FAST;
  const bool Written = png_image_write_to_file(&Description, Path.c_str(), 0, Image.Pixels.data(), 0, nullptr) != 0;
  if (!Written) {
    const std::string Reason = Description.message;
    png_image_free(&Description);
    ShowFatalError("Unable to write " + Path + ": " + Reason);
  }
}

} // namespace quor
