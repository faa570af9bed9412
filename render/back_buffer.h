// Reading the rendered frame back from the back buffer.
#pragma once

#include "render/rgb_image.h"

namespace quor {

// The Width x Height pixels at the bottom-left of the current context's back buffer,
// rows from the top as in a picture file.
TRgbImage ReadBackBuffer(std::int32_t Width, std::int32_t Height);

} // namespace quor
