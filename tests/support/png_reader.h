// Test helper: reading PNG files back as RGB pictures.
#pragma once

#include "render/rgb_image.h"

#include <optional>
#include <string>

namespace quor::test {

// The picture in the file as 8-bit RGB, or none when it cannot be read as a PNG.
std::optional<TRgbImage> ReadPngFile(const std::string& Path);

} // namespace quor::test
