// The fixed-function layer's state calls: capabilities, blending, depth, lighting and texture
// generation parameters, the attribute stack and the queries.
#include "platform/fatal_error.h"
#include "platform/web/gl/display_lists.h"
#include "platform/web/gl/draw_resources.h"
#include "platform/web/gl/fixed_function_state.h"

#include <algorithm>
#include <string>

namespace quor::webgl {
namespace {

// The set is returned by reference, so setters write straight into the live state that PushAttrib
// copies and PopAttrib overwrites.
TAttributeState& Attributes() { return FixedFunctionState().Attributes; }

// The flag of a capability the layer keeps itself, or of one WebGL keeps too (then also sent).
bool* CapabilityFlag(GLenum Capability, bool& InContext) {
  TAttributeState& State = Attributes();
  InContext = false;
// Each entry of the two capability lists expands to one test that returns the address of its
// field, so a new capability needs only a list entry and a field.
#define QUOR_CAPABILITY_FLAG(Name, Flag) \
  if (Capability == (Name)) return &State.Flag;
  // A match in this list returns while InContext is still false, so SetCapability records the flag
  // and sends nothing.
  QUOR_WEBGL_LAYER_CAPABILITIES(QUOR_CAPABILITY_FLAG)
  InContext = true;
  QUOR_WEBGL_CONTEXT_CAPABILITIES(QUOR_CAPABILITY_FLAG)
#undef QUOR_CAPABILITY_FLAG
  return nullptr;
}

// Both tests are negative so that GL_AMBIENT_AND_DIFFUSE passes each of them, while GL_AMBIENT
// alone leaves Diffuse as it was and GL_DIFFUSE alone leaves Ambient. Call it while
// ColorMaterialMode still holds the mode that was tracking.
void KeepTrackedColor(TAttributeState& State) {
  if (State.ColorMaterialMode != GL_DIFFUSE) State.Material.Ambient = State.Color;
  if (State.ColorMaterialMode != GL_AMBIENT) State.Material.Diffuse = State.Color;
}

void SetCapability(GLenum Capability, bool On) {
  // A call taken into a list ends here; the stored closure makes the same call again later, so an
  // unsupported capability is reported when the closure runs, not when it is stored.
  if (CompiledIntoList([=] { SetCapability(Capability, On); })) return;
  bool InContext = false;
  bool* const Flag = CapabilityFlag(Capability, InContext);
  if (!Flag) ShowFatalError("The web player does not support OpenGL capability " + std::to_string(Capability));
  // Colour material stops tracking: the material keeps the colour it last tracked.
  if (Capability == GL_COLOR_MATERIAL && *Flag && !On) KeepTrackedColor(Attributes());
  // Only a real change is sent. The queue is drawn first, since those triangles were made under
  // the old setting and would otherwise be drawn with the new one.
  if (InContext && *Flag != On) {
    FlushDraws();
    if (On) glEnable(Capability);
    else glDisable(Capability);
  }
  *Flag = On;
}

// Sets a part of the state WebGL draws with; a change first draws what is queued with the old
// value. Returns whether it changed (and so has to be sent).
template <typename T>
bool ChangeDrawState(T& Kept, const T& Value) {
  // An equal value leaves the queue alone, so repeating a state call between draws does not break
  // up the batch.
  if (Kept == Value) return false;
  FlushDraws();
  Kept = Value;
  return true;
}

// Reads four floats whatever the parameter is, so a shorter array must be padded by the caller, as
// Materiali does.
void CopyColor(TVector4& Target, const GLfloat* Values) { std::copy(Values, Values + 4, Target.begin()); }

} // namespace

void Enable(GLenum Capability) { SetCapability(Capability, true); }
void Disable(GLenum Capability) { SetCapability(Capability, false); }

void ShadeModel(GLenum Mode) {
  if (CompiledIntoList([=] { ShadeModel(Mode); })) return;
  // Needs no flush: DrawPolygons reads the mode for each draw and passes flat shading on as an
  // argument.
  Attributes().ShadeModel = Mode;
}

void PolygonMode(GLenum Face, GLenum Mode) {
  if (CompiledIntoList([=] { PolygonMode(Face, Mode); })) return;
  if (Face != GL_FRONT_AND_BACK) ShowFatalError("The web player sets the polygon mode of both faces only");
  // Nothing goes to WebGL, which has no polygon mode. DrawPolygons compares the value with GL_LINE
  // and fills polygons for any other mode.
  Attributes().PolygonMode = Mode;
}

void LineWidth(GLfloat Width) {
  if (CompiledIntoList([=] { LineWidth(Width); })) return;
  // Read when outlines are built as quads: a width of 4 moves the corners 2 pixels to either side
  // of the edge.
  Attributes().LineWidth = Width;
}

void BlendFunc(GLenum Source, GLenum Destination) {
  if (CompiledIntoList([=] { BlendFunc(Source, Destination); })) return;
  // Both results are taken before they are combined. Written inside the condition, a changed
  // source would short-circuit the test and the new destination would never be kept.
  const bool NewSource = ChangeDrawState(Attributes().BlendSource, Source);
  const bool NewDestination = ChangeDrawState(Attributes().BlendDestination, Destination);
  if (NewSource || NewDestination) glBlendFunc(Source, Destination);
}

void DepthFunc(GLenum Function) {
  if (CompiledIntoList([=] { DepthFunc(Function); })) return;
  if (ChangeDrawState(Attributes().DepthFunction, Function)) glDepthFunc(Function);
}

void DepthMask(GLboolean Flag) {
  if (CompiledIntoList([=] { DepthMask(Flag); })) return;
  // Comparing with GL_FALSE folds every non-zero flag into true, so going from 1 to 2 counts as no
  // change.
  if (ChangeDrawState(Attributes().DepthWrite, Flag != GL_FALSE)) glDepthMask(Flag);
}

void ColorMask(GLboolean Red, GLboolean Green, GLboolean Blue, GLboolean Alpha) {
  if (CompiledIntoList([=] { ColorMask(Red, Green, Blue, Alpha); })) return;
  const std::array<bool, 4> Write{Red != GL_FALSE, Green != GL_FALSE, Blue != GL_FALSE, Alpha != GL_FALSE};
  if (ChangeDrawState(Attributes().ColorWrite, Write)) glColorMask(Red, Green, Blue, Alpha);
}

void ClearColor(GLfloat Red, GLfloat Green, GLfloat Blue, GLfloat Alpha) {
  if (CompiledIntoList([=] { ClearColor(Red, Green, Blue, Alpha); })) return;
  // Queued triangles do not use the clear colour, so no flush is needed. The kept copy is what
  // PopAttrib restores.
  Attributes().ClearColor = {Red, Green, Blue, Alpha};
  glClearColor(Red, Green, Blue, Alpha);
}

void Viewport(GLint X, GLint Y, GLsizei Width, GLsizei Height) {
  if (CompiledIntoList([=] { Viewport(X, Y, Width, Height); })) return;
  // The order X, Y, width, height is relied on by the window-space arithmetic in
  // primitive_drawer.cpp, which indexes this array.
  if (ChangeDrawState(Attributes().Viewport, std::array<GLint, 4>{X, Y, Width, Height})) glViewport(X, Y, Width, Height);
}

// Draws sample the texture bound when they were made (texture_layers.h), so a new binding
// draws nothing first.
void BindTexture(GLenum Target, GLuint Texture) {
  if (CompiledIntoList([=] { BindTexture(Target, Texture); })) return;
  // Only the name is recorded. The array and sampler behind it are looked up by BoundTextureLayer
  // when something is drawn.
  Attributes().BoundTexture = Texture;
}

void LightModelfv(GLenum Name, const GLfloat* Values) {
  if (Name != GL_LIGHT_MODEL_AMBIENT) ShowFatalError("The web player sets only the light model's ambient colour");
  TVector4 Ambient{};
  // The values are copied before the closure is made, because the caller's array may be gone by
  // the time a list runs.
  CopyColor(Ambient, Values);
  if (CompiledIntoList([=] { Attributes().SceneAmbient = Ambient; })) return;
  Attributes().SceneAmbient = Ambient;
}

void ColorMaterial(GLenum Face, GLenum Mode) {
  if (CompiledIntoList([=] { ColorMaterial(Face, Mode); })) return;
  if (Mode != GL_AMBIENT && Mode != GL_DIFFUSE && Mode != GL_AMBIENT_AND_DIFFUSE)
    ShowFatalError("The web player's colour material tracks ambient and diffuse only, not " + std::to_string(Mode));
  if (Face == GL_BACK) ShowFatalError("The web player's colour material tracks the front material");
  // A change of mode while tracking leaves the material with the colour it tracked last.
  if (Attributes().ColorMaterial) KeepTrackedColor(Attributes());
  Attributes().ColorMaterialMode = Mode;
}

void Materialfv(GLenum Face, GLenum Name, const GLfloat* Values) {
  TVector4 Color{};
  CopyColor(Color, Values);
  // The closure owns its copy of Color and hands a pointer to that copy back to this function, so
  // replaying does not touch the caller's memory.
  if (CompiledIntoList([=] { Materialfv(Face, Name, Color.data()); })) return;
  // Without two-sided lighting only the front material lights anything.
  if (Face == GL_BACK) return;
  TMaterialColors& Material = Attributes().Material;
  switch (Name) {
  case GL_AMBIENT: Material.Ambient = Color; break;
  case GL_DIFFUSE: Material.Diffuse = Color; break;
  case GL_AMBIENT_AND_DIFFUSE: Material.Ambient = Material.Diffuse = Color; break;
  case GL_SPECULAR: Material.Specular = Color; break;
  case GL_EMISSION: Material.Emission = Color; break;
  case GL_SHININESS: Material.Shininess = Color[0]; break;
  default: ShowFatalError("The web player does not support material parameter " + std::to_string(Name));
  }
}

void Materiali(GLenum Face, GLenum Name, GLint Value) {
  // The integer is converted without scaling, so a shininess of 32 arrives as 32.0 in the first
  // element. The zeros fill the four floats that Materialfv reads.
  const GLfloat Values[4] = {static_cast<GLfloat>(Value), 0, 0, 0};
  Materialfv(Face, Name, Values);
}

void TexGeni(GLenum Coordinate, GLenum Name, GLint Mode) {
  if (CompiledIntoList([=] { TexGeni(Coordinate, Name, Mode); })) return;
  if (Name != GL_TEXTURE_GEN_MODE || (Coordinate != GL_S && Coordinate != GL_T))
    ShowFatalError("The web player generates only s and t texture coordinates");
  if (Mode != GL_SPHERE_MAP && Mode != GL_EYE_LINEAR)
    ShowFatalError("The web player generates texture coordinates as a sphere map or eye-linear only");
  (Coordinate == GL_S ? Attributes().TextureGenModeS : Attributes().TextureGenModeT) = Mode;
}

void PushAttrib(GLbitfield Mask) {
  if (CompiledIntoList([=] { PushAttrib(Mask); })) return;
  // Any bit outside the two supported groups is refused. A mask of zero passes, and its pop then
  // restores no field.
  if (Mask != GL_ALL_ATTRIB_BITS && (Mask & ~(GL_COLOR_BUFFER_BIT | GL_SCISSOR_BIT)))
    ShowFatalError("The web player pushes all attributes, or the colour-buffer and scissor ones");
  TFixedFunctionState& State = FixedFunctionState();
  // The whole set is saved whatever the mask says; the mask goes on a parallel stack and is
  // applied by PopAttrib. The two stacks must grow and shrink together.
  State.AttributeStack.push_back(State.Attributes);
  State.AttributeMasks.push_back(Mask);
}

void PopAttrib() {
  if (CompiledIntoList([] { PopAttrib(); })) return;
  TFixedFunctionState& State = FixedFunctionState();
  // A pop without a matching push changes nothing.
  if (State.AttributeStack.empty()) return;
  // Taken by value, since pop_back destroys the element it comes from.
  const TAttributeState Saved = State.AttributeStack.back();
  const GLbitfield Mask = State.AttributeMasks.back();
  State.AttributeStack.pop_back();
  State.AttributeMasks.pop_back();
  if (Mask == GL_ALL_ATTRIB_BITS) {
    State.Attributes = Saved;
  } else {
    // Fields outside the pushed groups keep the values set since the push: after a push of
    // GL_COLOR_BUFFER_BIT, a changed depth function survives the pop.
    if (Mask & GL_COLOR_BUFFER_BIT) {
      State.Attributes.Blend = Saved.Blend;
      State.Attributes.BlendSource = Saved.BlendSource;
      State.Attributes.BlendDestination = Saved.BlendDestination;
      State.Attributes.ClearColor = Saved.ClearColor;
      State.Attributes.ColorWrite = Saved.ColorWrite;
    }
    if (Mask & GL_SCISSOR_BIT) State.Attributes.ScissorTest = Saved.ScissorTest;
  }
  // The fields above are assigned without ChangeDrawState, so this call is what brings the context
  // into line with them.
  ApplyToContext(State.Attributes);
}

// Queries run at once and are never compiled into a list, as in OpenGL. State that only this layer
// holds needs a case here, because the default asks WebGL; matrices come from the top of their
// stacks.
void GetFloatv(GLenum Name, GLfloat* Values) {
  const TFixedFunctionState& State = FixedFunctionState();
  const auto CopyMatrix = [Values](const TMatrix4& Matrix) { std::copy(Matrix.begin(), Matrix.end(), Values); };
  switch (Name) {
  case GL_MODELVIEW_MATRIX: CopyMatrix(State.ModelView.back()); break;
  case GL_PROJECTION_MATRIX: CopyMatrix(State.Projection.back()); break;
  case GL_TEXTURE_MATRIX: CopyMatrix(State.TextureMatrix.back()); break;
  case GL_CURRENT_RASTER_POSITION:
    std::copy(State.Attributes.Raster.Window.begin(), State.Attributes.Raster.Window.end(), Values);
    break;
  default: glGetFloatv(Name, Values);
  }
}

} // namespace quor::webgl
