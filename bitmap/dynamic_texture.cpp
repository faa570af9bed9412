// The texture name's lifetime.
#include "bitmap/dynamic_texture.h"

#include <GL/gl.h>

namespace quor {

// Ties an OpenGL texture name to this object's lifetime; creation and destruction both need a
// current context.
TDynamicTexture::TDynamicTexture(std::int32_t Width, std::int32_t Height) : Width(Width), Height(Height) {
  glGenTextures(1, &TextureName);
}

TDynamicTexture::~TDynamicTexture() { glDeleteTextures(1, &TextureName); }

} // namespace quor
