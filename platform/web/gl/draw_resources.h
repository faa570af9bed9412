// The WebGL objects the fixed-function layer draws with: a program for each shading and fragment mode,
// a vertex array with the buffers each draw fills anew, and a scratch texture for bitmap masks on
// unit 1; and the batch of triangles not yet drawn.
#pragma once

#include "platform/web/gl/texture_layers.h"
#include "platform/web/gl/vertex_pipeline.h"

#include <span>

namespace quor::webgl {

enum class TFragmentMode : GLint { Color = 0, TextureModulate = 1, Mask = 2 };

// Queues indexed triangles of clip-space vertices, to be drawn with the WebGL state of the time
// and, in TextureModulate mode, sampling Texture: consecutive draws become one WebGL draw until
// FlushDraws, also when they sample different layers of one array with one sampler.
void DrawClipTriangles(std::span<const TClipVertex> Vertices, std::span<const std::uint32_t> Indices, bool Flat,
                       TFragmentMode Mode, const TTextureLayer& Texture = {});
// FlushDraws (fixed_function_contract.h) draws them: before anything that changes the WebGL state
// they are drawn with, or reads or shows what they draw.

// Makes a Width x Height mask (one byte a pixel) the image of the mask texture, on unit 1.
void UploadMask(GLsizei Width, GLsizei Height, const std::uint8_t* Mask);

} // namespace quor::webgl
