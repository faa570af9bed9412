// The canvas and its WebGL 2 context.
#include "platform/web/web_platform.h"

#include "platform/fatal_error.h"
#include "platform/web/gl/fixed_function_state.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstring>

namespace quor {
namespace {

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE Context = 0;
bool Open = false;

// Like the desktop's window: 8-bit RGBA with a depth buffer, no multisampling. The alpha is there
// for the drawing (the saturate blend reads it); composited premultiplied over the canvas's black
// background (tools/commands/web_export.cpp), the picture shows opaque. In the test mode it keeps its picture after a frame, for the screenshots; while a
// game plays the browser may swap buffers instead of copying them.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE CreateContext() {
  EmscriptenWebGLContextAttributes Attributes;
  emscripten_webgl_init_context_attributes(&Attributes);
  Attributes.majorVersion = 2;
  Attributes.minorVersion = 0;
  Attributes.alpha = EM_TRUE;
  Attributes.depth = EM_TRUE;
  Attributes.stencil = EM_FALSE;
  Attributes.antialias = EM_FALSE;
  Attributes.preserveDrawingBuffer = EM_ASM_INT({ return QuorPage.testMode ? 1 : 0; }) ? EM_TRUE : EM_FALSE;
  return emscripten_webgl_create_context("#canvas", &Attributes);
}

struct TNamedFunction {
  const char* Name;
  void* Function;
};

// What the engine asks for beyond OpenGL 1.1: WebGL 2 has framebuffer objects of its own. Those
// that draw into or read from a framebuffer first draw the GL layer's queued triangles.
const TNamedFunction GLFunctions[] = {
    {"glGenFramebuffers", reinterpret_cast<void*>(&glGenFramebuffers)},
    {"glDeleteFramebuffers", reinterpret_cast<void*>(&webgl::DeleteFramebuffers)},
    {"glIsFramebuffer", reinterpret_cast<void*>(&glIsFramebuffer)},
    {"glBindFramebuffer", reinterpret_cast<void*>(&webgl::BindFramebuffer)},
    {"glFramebufferRenderbuffer", reinterpret_cast<void*>(&webgl::FramebufferRenderbuffer)},
    {"glCheckFramebufferStatus", reinterpret_cast<void*>(&glCheckFramebufferStatus)},
    {"glBlitFramebuffer", reinterpret_cast<void*>(&webgl::BlitFramebuffer)},
    {"glGenRenderbuffers", reinterpret_cast<void*>(&glGenRenderbuffers)},
    {"glDeleteRenderbuffers", reinterpret_cast<void*>(&webgl::DeleteRenderbuffers)},
    {"glBindRenderbuffer", reinterpret_cast<void*>(&glBindRenderbuffer)},
    {"glRenderbufferStorage", reinterpret_cast<void*>(&webgl::RenderbufferStorage)},
};

} // namespace

// The page's title is the caption already (quor build --web writes it).
void TWebPlatform::OpenWindow(std::int32_t Width, std::int32_t Height, bool, const char*) {
  if (emscripten_set_canvas_element_size("#canvas", Width, Height) != EMSCRIPTEN_RESULT_SUCCESS)
    ShowFatalError("Unable to create window.");
  if (Context == 0) Context = CreateContext();
  if (Context <= 0 || emscripten_webgl_make_context_current(Context) != EMSCRIPTEN_RESULT_SUCCESS)
    ShowFatalError("Unable to create a WebGL 2 rendering context");
  webgl::BeginContext(Width, Height);
  EM_ASM({ QuorPage.windowOpened(); });
  Open = true;
}

void TWebPlatform::CloseWindow() { Open = false; }

// The browser shows the canvas when the task that drew it ends.
void TWebPlatform::SwapWindowBuffers() { webgl::FlushDraws(); }

const void* TWebPlatform::CurrentGLContext() const {
  return Open ? reinterpret_cast<const void*>(static_cast<std::intptr_t>(Context)) : nullptr;
}

void* TWebPlatform::GLFunction(const char* Name) const {
  for (const TNamedFunction& Entry : GLFunctions)
    if (std::strcmp(Entry.Name, Name) == 0) return Entry.Function;
  return nullptr;
}

bool TWebPlatform::GLExtensionSupported(const char* Name) const {
  return std::strcmp(Name, "GL_ARB_framebuffer_object") == 0;
}

} // namespace quor
