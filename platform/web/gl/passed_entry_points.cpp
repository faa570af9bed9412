// The calls the layer hands to WebGL as they are, once the triangles queued before them are drawn:
// each reads what they draw or changes what they are drawn with or into.
#include "platform/web/gl/draw_resources.h"
#include "platform/web/gl/fixed_function_contract.h"

namespace quor::webgl {

void Clear(GLbitfield Buffers) {
  FlushDraws();
  glClear(Buffers);
}

void Flush() {
  FlushDraws();
  glFlush();
}

void BindFramebuffer(GLenum Target, GLuint Framebuffer) {
  FlushDraws();
  glBindFramebuffer(Target, Framebuffer);
}

void DeleteFramebuffers(GLsizei Count, const GLuint* Framebuffers) {
  FlushDraws();
  glDeleteFramebuffers(Count, Framebuffers);
}

void FramebufferRenderbuffer(GLenum Target, GLenum Attachment, GLenum RenderbufferTarget, GLuint Renderbuffer) {
  FlushDraws();
  glFramebufferRenderbuffer(Target, Attachment, RenderbufferTarget, Renderbuffer);
}

void BlitFramebuffer(GLint SourceX0, GLint SourceY0, GLint SourceX1, GLint SourceY1, GLint X0, GLint Y0, GLint X1,
                     GLint Y1, GLbitfield Buffers, GLenum Filter) {
  FlushDraws();
  glBlitFramebuffer(SourceX0, SourceY0, SourceX1, SourceY1, X0, Y0, X1, Y1, Buffers, Filter);
}

void RenderbufferStorage(GLenum Target, GLenum Format, GLsizei Width, GLsizei Height) {
  FlushDraws();
  glRenderbufferStorage(Target, Format, Width, Height);
}

void DeleteRenderbuffers(GLsizei Count, const GLuint* Renderbuffers) {
  FlushDraws();
  glDeleteRenderbuffers(Count, Renderbuffers);
}

} // namespace quor::webgl
