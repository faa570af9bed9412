// Drawing processed vertices through WebGL: filled triangles and quads, wireframe polygons as
// wide lines, and glBitmap's pixel masks.
#pragma once

#include "platform/web/gl/vertex_pipeline.h"

#include <span>

namespace quor::webgl {

// Mode is GL_TRIANGLES or GL_QUADS; Indices pick the polygons' corners out of Vertices.
void DrawPolygons(GLenum Mode, std::span<const TInputVertex> Vertices, std::span<const std::uint32_t> Indices);

// Sets the fragments of a Width x Height mask (one byte a pixel, rows bottom up, non-zero set)
// whose lower-left corner is at window pixel (X, Y), in Color at window depth Depth.
void DrawPixelMask(std::int32_t X, std::int32_t Y, float Depth, std::int32_t Width, std::int32_t Height,
                   std::span<const std::uint8_t> Mask, const TVector4& Color);

} // namespace quor::webgl
