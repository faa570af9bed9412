// Resolving the framebuffer-object entry points through the platform.
#include "platform/gl_framebuffer.h"

#include "platform/platform.h"

namespace quor {
namespace {

template <typename Function>
bool Resolve(Function& Entry, const char* Name) {
  // Function is deduced from the table field, so the untyped address gets exactly that field's
  // signature.
  Entry = reinterpret_cast<Function>(Platform().GLFunction(Name));
  return Entry != nullptr;
}

bool ResolveAll(TGLFramebufferFunctions& Gl) {
  // The chain stops at the first missing entry point and leaves the later fields as they were, so
  // the table may be used only after a true result.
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

const TGLFramebufferFunctions* GetFramebufferFunctions() {
  static TGLFramebufferFunctions Functions;
  static const void* ResolvedFor = nullptr;
  static bool Available = false;
  const void* Context = Platform().CurrentGLContext();
  // A failure is remembered as well as a success: the same context is not asked again. ResolvedFor
  // starts null, so calls before there is a context skip the lookup and return null.
  if (Context != ResolvedFor) {
    ResolvedFor = Context;
    // A null context ends the test before the extension query or any lookup.
    Available = Context && Platform().GLExtensionSupported("GL_ARB_framebuffer_object") && ResolveAll(Functions);
  }
  // Callers share this one static table, which is refilled when the context changes, so fetch it
  // again after a switch.
  return Available ? &Functions : nullptr;
}

} // namespace quor
