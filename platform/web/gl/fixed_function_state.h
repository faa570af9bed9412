// The state of the fixed-function layer: what the engine set, kept on the CPU, with the attribute
// stacks that save and restore it.
#pragma once

#include "platform/web/gl/fixed_function_contract.h"
#include "platform/web/gl/matrix4.h"

#include <cstdint>
#include <vector>

namespace quor::webgl {

struct TMaterialColors {
  TVector4 Ambient{0.2f, 0.2f, 0.2f, 1};
  TVector4 Diffuse{0.8f, 0.8f, 0.8f, 1};
  TVector4 Specular{0, 0, 0, 1};
  TVector4 Emission{0, 0, 0, 1};
  float Shininess = 0;
};

// Window coordinates of the raster position, and the colour glBitmap draws with.
struct TRasterPosition {
  TVector4 Window{0, 0, 0, 1};
  TVector4 Color{1, 1, 1, 1};
  bool Valid = true;
};

// The attribute state glPushAttrib saves. Light 0 keeps its default parameters: a white
// directional light along -z in eye space.
struct TAttributeState {
  bool Lighting = false;
  bool Light0 = false;
  bool ColorMaterial = false;
  bool Texture2D = false;
  bool TextureGenS = false;
  bool TextureGenT = false;
  bool CullFace = false;
  bool DepthTest = false;
  bool Blend = false;
  bool ScissorTest = false;
  GLenum ShadeModel = GL_SMOOTH;
  GLenum PolygonMode = GL_FILL;  // both faces
  float LineWidth = 1;
  GLenum BlendSource = GL_ONE;
  GLenum BlendDestination = GL_ZERO;
  GLenum DepthFunction = GL_LESS;
  bool DepthWrite = true;
  std::array<bool, 4> ColorWrite{true, true, true, true};
  TVector4 ClearColor{0, 0, 0, 0};
  std::array<GLint, 4> Viewport{0, 0, 0, 0};
  GLenum MatrixMode = GL_MODELVIEW;
  TVector4 Color{1, 1, 1, 1};
  TVector4 TexCoord{0, 0, 0, 1};
  TVector3 Normal{0, 0, 1};
  TRasterPosition Raster;
  TVector4 SceneAmbient{0.2f, 0.2f, 0.2f, 1};
  GLenum ColorMaterialMode = GL_AMBIENT_AND_DIFFUSE;
  TMaterialColors Material;  // front; without two-sided lighting the back material is unused
  GLint TextureGenModeS = GL_EYE_LINEAR;
  GLint TextureGenModeT = GL_EYE_LINEAR;
  GLuint BoundTexture = 0;
};

struct TPixelStore {
  GLint PackAlignment = 4;
  GLint PackRowLength = 0;
  GLint UnpackAlignment = 4;
  GLint UnpackRowLength = 0;
  bool UnpackLsbFirst = false;
};

struct TClientArray {
  bool Enabled = false;
  GLint Size = 4;
  GLsizei Stride = 0;
  const void* Pointer = nullptr;
};

struct TFixedFunctionState {
  TAttributeState Attributes;
  std::vector<TAttributeState> AttributeStack;
  std::vector<GLbitfield> AttributeMasks;
  TPixelStore PixelStore;
  std::vector<TPixelStore> PixelStoreStack;
  std::vector<TMatrix4> ModelView{IdentityMatrix()};
  std::vector<TMatrix4> Projection{IdentityMatrix()};
  std::vector<TMatrix4> TextureMatrix{IdentityMatrix()};
  TClientArray VertexArray;
  TClientArray NormalArray;
  TClientArray TexCoordArray;
  TClientArray ColorArray;
};

TFixedFunctionState& FixedFunctionState();

// The stack of the current matrix mode; its last entry is the current matrix.
std::vector<TMatrix4>& CurrentMatrixStack();

// A context made current for a Width x Height window starts from OpenGL's initial state.
void BeginContext(GLsizei Width, GLsizei Height);

// Sends the part of the state that WebGL itself keeps (enables, blending, depth, masks, clear
// colour, viewport, texture binding) to the context, after a pop or a new context.
void ApplyToContext(const TAttributeState& State);

} // namespace quor::webgl
