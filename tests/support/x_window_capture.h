// Test helper: the picture of a window on an X display, as the xwd tool dumps it.
#pragma once

#include "render/rgb_image.h"

#include <optional>
#include <string>
#include <vector>

namespace quor::test {

// The window's current picture (its id as xdotool prints it; Environment names the display),
// or none when xwd is missing, fails or dumps a format other than 32-bit true colour.
std::optional<TRgbImage> CaptureXWindow(const std::string& Window, const std::vector<std::string>& Environment);

} // namespace quor::test
