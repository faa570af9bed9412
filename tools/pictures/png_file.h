// Writing pictures as PNG files.
#pragma once

#include "render/rgb_image.h"

#include <string>

namespace quor {

// Writes Image as an 8-bit RGB PNG; a file that cannot be written is fatal.
void WritePngFile(const std::string& Path, const TRgbImage& Image);

} // namespace quor
