// Upload, set-up list and render-to-texture of a framebuffer texture.
#include "bitmap/framebuffer_texture.h"

#include "bitmap/bitmap_render_area.h"

#include <GL/gl.h>

namespace quor {

// Internal format 4: four components, the implementation's choice of precision.
constexpr GLint FourComponents = 4;

TFramebufferTexture::TFramebufferTexture(std::int32_t Width, std::int32_t Height, TBitmapPixels Pixels)
    : TDynamicTexture(Width, Height) {
  glBindTexture(GL_TEXTURE_2D, TextureName);
  if (!Pixels.empty()) {
    glTexImage2D(GL_TEXTURE_2D, 0, FourComponents, Width, Height, 0, GL_RGBA, GL_FLOAT, Pixels.data());
  } else {
    const std::vector<GLubyte> TransparentBlack(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4);
    glTexImage2D(GL_TEXTURE_2D, 0, FourComponents, Width, Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 TransparentBlack.data());
  }
}

TFramebufferTexture::~TFramebufferTexture() {
  if (SetupList != 0) glDeleteLists(SetupList, 1);
}

void TFramebufferTexture::BeginSetupList() {
  SetupList = glGenLists(1);
  glNewList(SetupList, GL_COMPILE);
}

void TFramebufferTexture::EndSetupList() { glEndList(); }

void TFramebufferTexture::BeginRender() {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  BitmapRenderArea().Enter(Width, Height);
  glCallList(SetupList);
  glViewport(0, 0, Width, Height);
}

void TFramebufferTexture::EndRender() {
  glBindTexture(GL_TEXTURE_2D, TextureName);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Width, Height);
  // The framebuffer binding is not attribute state: leave the area before popping, so the
  // draw buffer is restored on the framebuffer it was pushed from.
  BitmapRenderArea().Leave();
  glPopAttrib();
}

void TFramebufferTexture::Bind() { glBindTexture(GL_TEXTURE_2D, TextureName); }

} // namespace quor
