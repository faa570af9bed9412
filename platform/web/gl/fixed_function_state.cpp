// The one fixed-function state of the web player, and how it reaches the WebGL context.
#include "platform/web/gl/fixed_function_state.h"

#include "platform/web/gl/draw_resources.h"

namespace quor::webgl {

// The state is built on the first call and every caller shares that one object. BeginContext
// resets it by assignment, so a reference to it stays valid across a new context.
TFixedFunctionState& FixedFunctionState() {
  static TFixedFunctionState State;
  return State;
}

// The reference is to the stack itself, so it follows pushes and pops, while a reference to one of
// its matrices may dangle after a push.
std::vector<TMatrix4>& CurrentMatrixStack() {
  TFixedFunctionState& State = FixedFunctionState();
  switch (State.Attributes.MatrixMode) {
  case GL_PROJECTION: return State.Projection;
  case GL_TEXTURE: return State.TextureMatrix;
  default: return State.ModelView;
  }
}

namespace {

void SetCapability(GLenum Capability, bool On) {
  if (On) glEnable(Capability);
  else glDisable(Capability);
}

} // namespace

void BeginContext(GLsizei Width, GLsizei Height) {
  TFixedFunctionState& State = FixedFunctionState();
  State = TFixedFunctionState();
  // A fresh state has a 0 x 0 viewport, so the window size must be set before the state is sent.
  State.Attributes.Viewport = {0, 0, Width, Height};
  ApplyToContext(State.Attributes);
}

void ApplyToContext(const TAttributeState& State) {
  // Queued triangles must be drawn before the calls below replace the WebGL state they were queued
  // under.
  FlushDraws();
// Expands once per listed capability, for example to SetCapability(GL_BLEND, State.Blend).
#define QUOR_SEND_CAPABILITY(Name, Flag) SetCapability(Name, State.Flag);
  QUOR_WEBGL_CONTEXT_CAPABILITIES(QUOR_SEND_CAPABILITY)
#undef QUOR_SEND_CAPABILITY
  glBlendFunc(State.BlendSource, State.BlendDestination);
  glDepthFunc(State.DepthFunction);
  glDepthMask(State.DepthWrite);
  glColorMask(State.ColorWrite[0], State.ColorWrite[1], State.ColorWrite[2], State.ColorWrite[3]);
  glClearColor(State.ClearColor[0], State.ClearColor[1], State.ClearColor[2], State.ClearColor[3]);
  glViewport(State.Viewport[0], State.Viewport[1], State.Viewport[2], State.Viewport[3]);
}

} // namespace quor::webgl
