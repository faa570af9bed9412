// The shared off-screen area: creation per context, growth that keeps its pixels, binding.
#include "bitmap/bitmap_render_area.h"

#include "platform/fatal_error.h"
#include "platform/gl_framebuffer.h"
#include "platform/platform.h"

#include <algorithm>
#include <string>

namespace quor {

// Redirects bitmap drawing into one framebuffer object that all bitmaps share. Enter grows the
// area if needed, remembers the current draw and read bindings and binds the area; Leave puts
// those bindings back. There is room for one saved pair, so a second Enter before Leave would
// overwrite it. Without framebuffer functions, or with the back buffer forced, Enter changes
// nothing and drawing goes to whatever is already bound.
TBitmapRenderArea& BitmapRenderArea() {
  static TBitmapRenderArea Area;
  return Area;
}

void TBitmapRenderArea::Enter(std::int32_t Width, std::int32_t Height) {
  const TGLFramebufferFunctions* Gl = BackBufferForced ? nullptr : GetFramebufferFunctions();
  if (!Gl) return;
  Reserve(Width, Height);
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &SavedDrawFramebuffer);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &SavedReadFramebuffer);
  // GL_FRAMEBUFFER sets the draw and the read binding together, which is why both were saved
  // separately.
  Gl->BindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
  Entered = true;
}

void TBitmapRenderArea::Leave() {
  // Entered records what Enter really did, so Leave stays correct even if UseBackBuffer is
  // switched between the two calls.
  if (!Entered) return;
  Entered = false;
  const TGLFramebufferFunctions* Gl = GetFramebufferFunctions();
  Gl->BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(SavedDrawFramebuffer));
  Gl->BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(SavedReadFramebuffer));
}

void TBitmapRenderArea::Reserve(std::int32_t Width, std::int32_t Height) {
  const TGLFramebufferFunctions& Gl = *GetFramebufferFunctions();
  // The names of a context that is gone mean nothing in the current one.
  const bool Valid = Context == Platform().CurrentGLContext() && Framebuffer != 0 && Gl.IsFramebuffer(Framebuffer);
  if (!Valid) {
    Context = Platform().CurrentGLContext();
    Framebuffer = Renderbuffer = 0;
    // Zero sizes make a request with a positive side fail the test below, and the zero Framebuffer
    // skips the copy of old pixels.
    AreaWidth = AreaHeight = 0;
  }
  if (Width <= AreaWidth && Height <= AreaHeight) return;

  // Each side grows on its own and never shrinks: a 256 x 64 area asked for 64 x 128 becomes 256 x
  // 128.
  const GLint NewWidth = std::max(Width, AreaWidth);
  const GLint NewHeight = std::max(Height, AreaHeight);
  GLuint NewFramebuffer = 0;
  GLuint NewRenderbuffer = 0;
  Gl.GenRenderbuffers(1, &NewRenderbuffer);
  Gl.BindRenderbuffer(GL_RENDERBUFFER, NewRenderbuffer);
  Gl.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, NewWidth, NewHeight);
  Gl.BindRenderbuffer(GL_RENDERBUFFER, 0);
  Gl.GenFramebuffers(1, &NewFramebuffer);

  GLint DrawBinding = 0;
  GLint ReadBinding = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &DrawBinding);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &ReadBinding);
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT);
  // The scissor test would clip both the clear and the blit.
  glDisable(GL_SCISSOR_TEST);
  Gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, NewFramebuffer);
  Gl.FramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, NewRenderbuffer);
  if (Gl.CheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    ShowFatalError("Cannot create a " + std::to_string(NewWidth) + " x " + std::to_string(NewHeight) +
                   " off-screen area for bitmaps");
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 0);
  // New storage has undefined contents, and the blit fills only the old area's part of it.
  glClear(GL_COLOR_BUFFER_BIT);
  if (Framebuffer != 0) {
    Gl.BindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    Gl.BlitFramebuffer(0, 0, AreaWidth, AreaHeight, 0, 0, AreaWidth, AreaHeight, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Gl.DeleteFramebuffers(1, &Framebuffer);
    Gl.DeleteRenderbuffers(1, &Renderbuffer);
  }
  // Rebind before popping: the pushed state includes the draw buffer, which belongs to the
  // framebuffer it was pushed from.
  Gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(DrawBinding));
  Gl.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(ReadBinding));
  glPopAttrib();

  Framebuffer = NewFramebuffer;
  Renderbuffer = NewRenderbuffer;
  AreaWidth = NewWidth;
  AreaHeight = NewHeight;
}

} // namespace quor
