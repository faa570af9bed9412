// The WebGL objects the fixed-function layer draws with: two programs (smooth and flat colour),
// a vertex array with the buffers each draw fills anew, and a scratch texture for bitmap masks;
// and the batch of triangles not yet drawn.
#pragma once

#include "platform/web/gl/vertex_pipeline.h"

#include <span>

namespace quor::webgl {

enum class TFragmentMode : GLint { Color = 0, TextureModulate = 1, Mask = 2 };

// Queues indexed triangles of clip-space vertices, to be drawn with the WebGL state of the time:
// consecutive draws become one WebGL draw until FlushDraws.
void DrawClipTriangles(std::span<const TClipVertex> Vertices, std::span<const std::uint32_t> Indices, bool Flat,
                       TFragmentMode Mode);
// FlushDraws (fixed_function_contract.h) draws them: before anything that changes the WebGL state
// they are drawn with, or reads or shows what they draw.

// The texture name bitmap masks are uploaded to.
GLuint MaskTexture();

} // namespace quor::webgl
