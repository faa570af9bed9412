// The baseline OpenGL state that the whole program draws with and that materials return to.
#pragma once

#include <cstdint>

namespace quor {

// Sets the baseline once per window, before the first frame: depth test, back-face culling,
// one default light with a grey ambient, and the current colour driving ambient and diffuse.
void InitRenderState(std::int32_t Width, std::int32_t Height);

} // namespace quor
