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
  // Matrices are not attribute state: the ones the set-up list loads would stay in force for
  // whatever the frame draws after a bitmap built in the middle of it.
  glGetFloatv(GL_PROJECTION_MATRIX, SavedProjectionMatrix.data());
  glGetFloatv(GL_MODELVIEW_MATRIX, SavedModelViewMatrix.data());
  BitmapRenderArea().Enter(Width, Height);
  glCallList(SetupList);
  glViewport(0, 0, Width, Height);
  DrawFromBaseline();
}

// A bitmap first built by the material that uses it is drawn in the middle of the render pass;
// the material's texturing, blending, polygon mode and colour would leak into its image. All of
// them are attribute state the pop restores, except the texture matrix, which is kept aside with
// the other two.
void TFramebufferTexture::DrawFromBaseline() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  glDisable(GL_BLEND);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glColor4f(1, 1, 1, 1);
  glMatrixMode(GL_TEXTURE);
  glGetFloatv(GL_TEXTURE_MATRIX, SavedTextureMatrix.data());
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
}

void TFramebufferTexture::EndRender() {
  glBindTexture(GL_TEXTURE_2D, TextureName);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, Width, Height);
  glMatrixMode(GL_TEXTURE);
  glLoadMatrixf(SavedTextureMatrix.data());
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(SavedProjectionMatrix.data());
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(SavedModelViewMatrix.data());
  // The framebuffer binding is not attribute state: leave the area before popping, so the
  // draw buffer is restored on the framebuffer it was pushed from.
  BitmapRenderArea().Leave();
  glPopAttrib();
}

void TFramebufferTexture::Bind() { glBindTexture(GL_TEXTURE_2D, TextureName); }

} // namespace quor
