// The engine's textures as layers of WebGL array textures: the images of one size share an
// array, so that draws binding different textures of that size (a text's glyphs, sprites of one
// size) stay one WebGL draw. A layer is sampled as a texture of its own would be (filtering and
// wrapping stay within it), and each texture keeps its own filters and wrap modes, which reach
// WebGL as a sampler object.
#pragma once

#include "platform/web/gl/fixed_function_contract.h"

#include <cstdint>

namespace quor::webgl {

// What a draw samples a texture with: the array texture, the sampler and the layer.
struct TTextureLayer {
  GLuint Array = 0;
  GLuint Sampler = 0;
  float Layer = 0;
};

// The layer of the bound texture, or none while it has no image (name 0 never has one): such a
// texture leaves fragments untextured, as the desktop drivers leave them for an incomplete one.
const TTextureLayer* BoundTextureLayer();

// Gives the bound texture a Width x Height image of RGBA bytes, transparent black without any.
void StoreTextureImage(GLsizei Width, GLsizei Height, const std::uint8_t* Pixels);

// Binds what Texture samples with to unit 0, unless it is bound already.
void BindForSampling(const TTextureLayer& Texture);

} // namespace quor::webgl
