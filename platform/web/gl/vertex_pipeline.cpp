// The fixed-function vertex stage, computed on the CPU so that every draw path (triangles, wide
// lines, bitmaps) sees the same transformed vertices.
#include "platform/web/gl/vertex_pipeline.h"

#include <algorithm>
#include <cmath>

namespace quor::webgl {
namespace {

float Dot(const TVector3& A, const TVector3& B) { return A[0] * B[0] + A[1] * B[1] + A[2] * B[2]; }

// s and t of a sphere map: the eye's reflection about the normal, as OpenGL defines it.
std::array<float, 2> SphereMapCoordinates(const TVector4& Eye, const TVector3& Normal) {
  TVector3 U{Eye[0], Eye[1], Eye[2]};
  const float Length = std::sqrt(Dot(U, U));
  if (Length != 0)
    for (float& Component : U) Component /= Length;
  const float Twice = 2 * Dot(Normal, U);
  const TVector3 R{U[0] - Twice * Normal[0], U[1] - Twice * Normal[1], U[2] - Twice * Normal[2]};
  const float M = 2 * std::sqrt(R[0] * R[0] + R[1] * R[1] + (R[2] + 1) * (R[2] + 1));
  if (M == 0) return {0.5f, 0.5f};
  return {R[0] / M + 0.5f, R[1] / M + 0.5f};
}

} // namespace

TVertexPipeline::TVertexPipeline(const TFixedFunctionState& State)
    : Attributes(State.Attributes), ModelView(State.ModelView.back()), Projection(State.Projection.back()),
      TextureMatrix(State.TextureMatrix.back()), Normals(NormalMatrix(ModelView)),
      GenerateS(State.Attributes.TextureGenS ? State.Attributes.TextureGenModeS : 0),
      GenerateT(State.Attributes.TextureGenT ? State.Attributes.TextureGenModeT : 0) {}

TVector4 TVertexPipeline::VertexColor(const TVector4& Color, const TVector3& EyeNormal) const {
  TVector4 Result = Color;
  if (Attributes.Lighting) {
    const TMaterialColors& Material = Attributes.Material;
    const bool Tracks = Attributes.ColorMaterial;
    const GLenum Mode = Attributes.ColorMaterialMode;
    const TVector4& AmbientColor = Tracks && (Mode == GL_AMBIENT || Mode == GL_AMBIENT_AND_DIFFUSE) ? Color : Material.Ambient;
    const TVector4& DiffuseColor = Tracks && (Mode == GL_DIFFUSE || Mode == GL_AMBIENT_AND_DIFFUSE) ? Color : Material.Diffuse;
    // Light 0: ambient black, diffuse and specular white, from +z in eye space at infinity; the
    // viewer at infinity too, so the half vector is +z as well. Normals are used as transformed
    // (the engine never enables normalisation).
    const float Facing = Attributes.Light0 ? std::max(EyeNormal[2], 0.0f) : 0.0f;
    const float Highlight = Facing > 0 ? std::pow(Facing, Material.Shininess) : 0.0f;
    for (int C = 0; C < 3; ++C)
      Result[C] = Material.Emission[C] + Attributes.SceneAmbient[C] * AmbientColor[C] + Facing * DiffuseColor[C] +
                  Highlight * Material.Specular[C];
    Result[3] = DiffuseColor[3];
  }
  for (float& Component : Result) Component = std::clamp(Component, 0.0f, 1.0f);
  return Result;
}

TClipVertex TVertexPipeline::Process(const TInputVertex& Vertex) const {
  const TVector4 Eye = Transform(ModelView, Vertex.Position);
  const bool SphereMap = GenerateS == GL_SPHERE_MAP || GenerateT == GL_SPHERE_MAP;
  const bool NeedsNormal = Attributes.Lighting || SphereMap;
  const TVector3 EyeNormal = NeedsNormal ? TransformNormal(Normals, Vertex.Normal) : TVector3{0, 0, 1};
  TVector4 TexCoord = Vertex.TexCoord;
  const std::array<float, 2> Sphere = SphereMap ? SphereMapCoordinates(Eye, EyeNormal) : std::array<float, 2>{};
  // Eye-linear generation with the default planes: s is the eye-space x, t the eye-space y.
  if (GenerateS == GL_SPHERE_MAP) TexCoord[0] = Sphere[0];
  else if (GenerateS == GL_EYE_LINEAR) TexCoord[0] = Eye[0];
  if (GenerateT == GL_SPHERE_MAP) TexCoord[1] = Sphere[1];
  else if (GenerateT == GL_EYE_LINEAR) TexCoord[1] = Eye[1];
  return {Transform(Projection, Eye), VertexColor(Vertex.Color, EyeNormal), Transform(TextureMatrix, TexCoord)};
}

} // namespace quor::webgl
