// The fixed-function layer's matrix stacks: model-view, projection and texture.
#include "platform/fatal_error.h"
#include "platform/web/gl/display_lists.h"
#include "platform/web/gl/fixed_function_state.h"

#include <string>

namespace quor::webgl {
namespace {

// The stacks are as deep as OpenGL guarantees for model-view (and deeper than it guarantees for
// the others); deeper pushes are refused as the desktop drivers refuse them.
constexpr std::size_t MaxStackDepth = 32;

// Multiplies on the right of the top entry of the stack that MatrixMode chose, so the transform
// issued last reaches a vertex first. Translatef(5, 0, 0) followed by Scalef(2, 2, 2) takes x = 1
// to 1 * 2 + 5 = 7.
void MultiplyCurrent(const TMatrix4& Matrix) {
  TMatrix4& Current = CurrentMatrixStack().back();
  Current = Multiply(Current, Matrix);
}

} // namespace

void MatrixMode(GLenum Mode) {
  // When CompiledIntoList returns true the call ends here, before the mode is checked or changed;
  // the lambda repeats the whole call, check included, when it runs. The other entry points here
  // follow the same pattern.
  if (CompiledIntoList([=] { MatrixMode(Mode); })) return;
  if (Mode != GL_MODELVIEW && Mode != GL_PROJECTION && Mode != GL_TEXTURE)
    ShowFatalError("The web player has no matrix mode " + std::to_string(Mode));
  FixedFunctionState().Attributes.MatrixMode = Mode;
}

void LoadIdentity() {
  if (CompiledIntoList([] { LoadIdentity(); })) return;
  CurrentMatrixStack().back() = IdentityMatrix();
}

void LoadMatrixf(const GLfloat* Values) {
  TMatrix4 Matrix{};
  // Copied before the lambda is made, so that it holds the sixteen values and not a pointer into
  // the caller's array.
  std::copy(Values, Values + 16, Matrix.begin());
  if (CompiledIntoList([=] { CurrentMatrixStack().back() = Matrix; })) return;
  CurrentMatrixStack().back() = Matrix;
}

void PushMatrix() {
  if (CompiledIntoList([] { PushMatrix(); })) return;
  std::vector<TMatrix4>& Stack = CurrentMatrixStack();
  // The copy leaves the current matrix unchanged. A stack starts with one entry, so 31 nested
  // pushes fit; beyond that a push adds nothing and its pop would remove an outer entry.
  if (Stack.size() < MaxStackDepth) Stack.push_back(Stack.back());
}

void PopMatrix() {
  if (CompiledIntoList([] { PopMatrix(); })) return;
  std::vector<TMatrix4>& Stack = CurrentMatrixStack();
  // The last entry stays, because the other matrix calls take back() without checking for an empty
  // stack.
  if (Stack.size() > 1) Stack.pop_back();
}

void Translatef(GLfloat X, GLfloat Y, GLfloat Z) {
  if (CompiledIntoList([=] { Translatef(X, Y, Z); })) return;
  MultiplyCurrent(TranslationMatrix(X, Y, Z));
}

void Rotatef(GLfloat Degrees, GLfloat X, GLfloat Y, GLfloat Z) {
  if (CompiledIntoList([=] { Rotatef(Degrees, X, Y, Z); })) return;
  MultiplyCurrent(RotationMatrix(Degrees, X, Y, Z));
}

void Scalef(GLfloat X, GLfloat Y, GLfloat Z) {
  if (CompiledIntoList([=] { Scalef(X, Y, Z); })) return;
  MultiplyCurrent(ScalingMatrix(X, Y, Z));
}

void Ortho(GLdouble Left, GLdouble Right, GLdouble Bottom, GLdouble Top, GLdouble Near, GLdouble Far) {
  if (CompiledIntoList([=] { Ortho(Left, Right, Bottom, Top, Near, Far); })) return;
  // Multiplies the current matrix instead of replacing it, so a fresh projection needs
  // LoadIdentity first. Frustum does the same.
  MultiplyCurrent(OrthographicMatrix(Left, Right, Bottom, Top, Near, Far));
}

void Frustum(GLdouble Left, GLdouble Right, GLdouble Bottom, GLdouble Top, GLdouble Near, GLdouble Far) {
  if (CompiledIntoList([=] { Frustum(Left, Right, Bottom, Top, Near, Far); })) return;
  MultiplyCurrent(FrustumMatrix(Left, Right, Bottom, Top, Near, Far));
}

} // namespace quor::webgl
