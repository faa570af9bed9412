// The WebGL objects the fixed-function layer draws with: two programs (smooth and flat colour),
// a vertex array with its buffers, and a scratch texture for bitmap masks.
#pragma once

#include "platform/web/gl/vertex_pipeline.h"

#include <span>

namespace quor::webgl {

enum class TFragmentMode : GLint { Color = 0, TextureModulate = 1, Mask = 2 };

// Draws indexed triangles of clip-space vertices with the current WebGL state.
void DrawClipTriangles(std::span<const TClipVertex> Vertices, std::span<const std::uint32_t> Indices, bool Flat,
                       TFragmentMode Mode);

// The texture name bitmap masks are uploaded to.
GLuint MaskTexture();

} // namespace quor::webgl
