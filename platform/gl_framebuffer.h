// Framebuffer-object entry points of the current OpenGL context, for drawing off-screen.
#pragma once

#include <GL/gl.h>
#if defined(_WIN32)
#include <GL/glext.h>  // Windows' gl.h stops at OpenGL 1.1: the framebuffer-object types
#endif

namespace quor {

struct TGLFramebufferFunctions {
  PFNGLGENFRAMEBUFFERSPROC GenFramebuffers;
  PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers;
  PFNGLISFRAMEBUFFERPROC IsFramebuffer;
  PFNGLBINDFRAMEBUFFERPROC BindFramebuffer;
  PFNGLFRAMEBUFFERRENDERBUFFERPROC FramebufferRenderbuffer;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus;
  PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer;
  PFNGLGENRENDERBUFFERSPROC GenRenderbuffers;
  PFNGLDELETERENDERBUFFERSPROC DeleteRenderbuffers;
  PFNGLBINDRENDERBUFFERPROC BindRenderbuffer;
  PFNGLRENDERBUFFERSTORAGEPROC RenderbufferStorage;
};

// The entry points when the current context offers framebuffer objects, otherwise none.
// Resolved again whenever the current context is a different one.
const TGLFramebufferFunctions* GetFramebufferFunctions();

} // namespace quor
