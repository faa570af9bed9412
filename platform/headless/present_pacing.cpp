// Waiting for the frame before the last through a fence (or, without fences, for all drawing).
#include "platform/headless/present_pacing.h"

#include "platform/platform.h"

#include <GL/gl.h>
#include <GL/glext.h>

namespace quor {
namespace {

struct TFenceFunctions {
  PFNGLFENCESYNCPROC FenceSync = nullptr;
  PFNGLCLIENTWAITSYNCPROC ClientWaitSync = nullptr;
  PFNGLDELETESYNCPROC DeleteSync = nullptr;
};

TFenceFunctions Fences;

// A second at a time, so that a slow frame is waited for however long it takes.
constexpr GLuint64 WaitNanoseconds = 1000000000;

} // namespace

bool TPresentPacing::Resolve() {
  const void* Context = Platform().CurrentGLContext();
  if (Context == ResolvedFor) return HasFences;
  ResolvedFor = Context;
  Fences.FenceSync = reinterpret_cast<PFNGLFENCESYNCPROC>(Platform().GLFunction("glFenceSync"));
  Fences.ClientWaitSync = reinterpret_cast<PFNGLCLIENTWAITSYNCPROC>(Platform().GLFunction("glClientWaitSync"));
  Fences.DeleteSync = reinterpret_cast<PFNGLDELETESYNCPROC>(Platform().GLFunction("glDeleteSync"));
  HasFences = Context && Platform().GLExtensionSupported("GL_ARB_sync") && Fences.FenceSync &&
              Fences.ClientWaitSync && Fences.DeleteSync;
  return HasFences;
}

void TPresentPacing::Presented() {
  if (!Resolve()) {
    glFinish();
    return;
  }
  if (Pending) {
    const auto Fence = static_cast<GLsync>(Pending);
    while (Fences.ClientWaitSync(Fence, GL_SYNC_FLUSH_COMMANDS_BIT, WaitNanoseconds) == GL_TIMEOUT_EXPIRED) {
    }
    Fences.DeleteSync(Fence);
  }
  Pending = Fences.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void TPresentPacing::Forget() {
  if (Pending && Resolve()) Fences.DeleteSync(static_cast<GLsync>(Pending));
  Pending = nullptr;
}

} // namespace quor
