// Resolving the framebuffer-object entry points through wglGetProcAddress.
#include "platform/gl_framebuffer.h"
#include "platform/windows/win32.h"

#include <cstdint>
#include <cstring>

namespace quor {
namespace {

// Some drivers answer a name they lack with a small integer instead of null.
bool IsEntryPoint(PROC Entry) {
  const auto Value = reinterpret_cast<std::intptr_t>(Entry);
  return Value != 0 && Value != 1 && Value != 2 && Value != 3 && Value != -1;
}

// Stores whatever the lookup gave, even a value IsEntryPoint rejects, so Entry may be called only
// after a true result.
template <typename Function>
bool Resolve(Function& Entry, const char* Name) {
  const PROC Found = wglGetProcAddress(Name);
  Entry = reinterpret_cast<Function>(reinterpret_cast<void*>(Found));
  return IsEntryPoint(Found);
}

bool ContextOffersFramebufferObjects() {
  // glGetString answers null when no context is current, hence the test before the search.
  const auto* const Extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return Extensions && std::strstr(Extensions, "GL_ARB_framebuffer_object");
}

// Stops at the first name that fails to resolve, which leaves the later pointers as they were; the
// table counts as usable only when this returns true.
bool ResolveAll(TGLFramebufferFunctions& Gl) {
  return Resolve(Gl.GenFramebuffers, "glGenFramebuffers") && Resolve(Gl.DeleteFramebuffers, "glDeleteFramebuffers") &&
         Resolve(Gl.IsFramebuffer, "glIsFramebuffer") && Resolve(Gl.BindFramebuffer, "glBindFramebuffer") &&
         Resolve(Gl.FramebufferRenderbuffer, "glFramebufferRenderbuffer") &&
         Resolve(Gl.CheckFramebufferStatus, "glCheckFramebufferStatus") &&
         Resolve(Gl.BlitFramebuffer, "glBlitFramebuffer") && Resolve(Gl.GenRenderbuffers, "glGenRenderbuffers") &&
         Resolve(Gl.DeleteRenderbuffers, "glDeleteRenderbuffers") &&
         Resolve(Gl.BindRenderbuffer, "glBindRenderbuffer") &&
         Resolve(Gl.RenderbufferStorage, "glRenderbufferStorage");
}

} // namespace

// Looks the functions up once per context, since WGL entry points belong to the context they were
// asked from. The result points at one static table that a later context overwrites in place, so
// callers should ask again after a change of context.
const TGLFramebufferFunctions* GetFramebufferFunctions() {
  static TGLFramebufferFunctions Functions;
  static const void* ResolvedFor = nullptr;
  static bool Available = false;
  const void* Context = GetCurrentGLContext();
  // With no context at the first call, null equals null and Available stays false without any GL
  // call.
  if (Context != ResolvedFor) {
    ResolvedFor = Context;
    Available = Context && ContextOffersFramebufferObjects() && ResolveAll(Functions);
  }
  return Available ? &Functions : nullptr;
}

} // namespace quor
