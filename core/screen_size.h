// The window's client size, fixed for the whole run.
#pragma once

#include <cstdint>

namespace quor {

inline constexpr std::int32_t ScreenWidth = 800;
inline constexpr std::int32_t ScreenHeight = 600;

} // namespace quor
