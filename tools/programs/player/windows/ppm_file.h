// Writing pictures as binary PPM files, which need no image library.
#pragma once

#include "render/rgb_image.h"

#include <string>

namespace quor::tools {

// Writes Image as a binary (P6) 8-bit RGB PPM, rows from the top; a file that cannot be written is fatal.
void WritePpmFile(const std::string& Path, const TRgbImage& Image);

} // namespace quor::tools
