// Per-vertex fixed-function work: transformation, lighting with light 0, generated texture
// coordinates and the texture matrix.
#pragma once

#include "platform/web/gl/fixed_function_state.h"

namespace quor::webgl {

struct TInputVertex {
  TVector4 Position;
  TVector4 Color;
  TVector3 Normal;
  TVector4 TexCoord;
};

// What WebGL draws: clip-space position, final colour, final texture coordinates, and the layer
// of the array texture it samples (set when queued, texture_layers.h).
struct TClipVertex {
  TVector4 Clip;
  TVector4 Color;
  TVector4 TexCoord;
  float Layer = 0;
};

class TVertexPipeline {
public:
  explicit TVertexPipeline(const TFixedFunctionState& State);
  TClipVertex Process(const TInputVertex& Vertex) const;
  // The lit (or, without lighting, the plain) colour of a vertex with that eye-space normal.
  TVector4 VertexColor(const TVector4& Color, const TVector3& EyeNormal) const;

private:
  const TAttributeState& Attributes;
  TMatrix4 ModelView;
  TMatrix4 Projection;
  TMatrix4 TextureMatrix;
  std::array<float, 9> Normals;
  GLint GenerateS;  // the generation mode of s, or 0 when s is not generated
  GLint GenerateT;
};

} // namespace quor::webgl
