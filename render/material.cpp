// Materials and the state changes that applying and unapplying them make.
#include "render/material.h"

#include "core/component_manager.h"
#include "math/quor_math.h"
#include "render/draw.h"

#include <GL/gl.h>

namespace quor {
namespace {

// Turns a material into OpenGL state changes against a fixed baseline: smooth filled shading,
// lighting on, depth compared and written, back faces culled, blending and texturing off.
// ApplyMaterial remembers the material in force in Current, undoes it through UnapplyMaterial
// before switching, and, colour aside, touches only the states where the new one departs from the
// baseline. UnapplyMaterial mirrors those steps, so a state added to one needs its reverse in the
// other.
const TMaterial* Current = nullptr;
// Whether the current material pushed the texture matrix. Remembered rather than re-tested at
// unapply time, since expression code may have moved the texture values in between.
bool TextureMatrixPushed = false;

void SetBlendFunction(std::uint8_t Blend) {
  switch (Blend) {
  case 1: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
  case 2: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
  case 3: glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR); break;
  case 4: glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE); break;
  default: break;  // blending on with whatever function was set last
  }
}

void ApplyTexture(const TMaterial& Material) {
  glEnable(GL_TEXTURE_2D);
  if (Material.TransformsTexture()) {
    TextureMatrixPushed = true;
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    // OpenGL applies the scale to a coordinate first and the offset second: with TextureScale 2
    // and TextureX 0.5, s = 0.25 becomes 0.25 * 2 + 0.5 = 1.
    glTranslatef(Material.TextureX, Material.TextureY, 0);
    glScalef(Material.TextureScale, Material.TextureScale, Material.TextureScale);
    // RenderModel calls glPushMatrix without selecting a mode, so the model-view matrix has to be
    // the current one again.
    glMatrixMode(GL_MODELVIEW);
  }
  if (Material.TexCoords == 0) {
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
  }
  Material.Texture->UseTexture();
}

void UnapplyTexture(const TMaterial& Material) {
  Material.Texture->EndUseTexture();
  glDisable(GL_TEXTURE_2D);
  if (Material.TexCoords == 0) {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
  }
  if (TextureMatrixPushed) {
    TextureMatrixPushed = false;
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }
}

} // namespace

void TMaterial::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  List.AddProperty<&TMaterial::Texture>("Texture", PropComponentRef);
  List.AddProperty<&TMaterial::TextureScale>("TextureScale", PropFloat).Default(1.0f);
  List.AddProperty<&TMaterial::TextureX>("TextureX", PropFloat).Default(1.0f);
  List.AddProperty<&TMaterial::TextureY>("TextureY", PropFloat).Default(1.0f);
  List.AddProperty<&TMaterial::Shading>("Shading", PropByte);
  List.AddProperty<&TMaterial::Color>("Color", PropColor);
  List.AddProperty<&TMaterial::Lighting>("Lighting", PropBoolean).DefaultTrue();
  List.AddProperty<&TMaterial::Blend>("Blend", PropByte);
  List.AddProperty<&TMaterial::TexCoords>("TexCoords", PropByte);
  List.AddProperty<&TMaterial::DepthBuffer>("DepthBuffer", PropBoolean).DefaultTrue();
  List.AddProperty<&TMaterial::DrawBackFace>("DrawBackFace", PropBoolean);
}

// Compares with 1, the declared default of all three properties, offsets included. An offset of 0
// therefore counts as a transform: scale 1 with both offsets 0 still pushes a matrix, which then
// equals the identity.
bool TMaterial::TransformsTexture() const {
  return TextureScale != 1.0f || TextureX != 1.0f || TextureY != 1.0f;
}

void ApplyMaterial(const TMaterial* Material) {
  // Has to come before the colour is set: undoing a coloured material sets white, which would
  // overwrite the new colour.
  if (Current && Current != Material) UnapplyMaterial(*Current);
  if (Material) {
    // Also when Material is current: this is how re-applying it undoes a colour change.
    if (ColorIsZero(Material->Color)) SetColorWhite();
    else glColor4fv(&Material->Color.R);
  }
  // Stops a second texture matrix push for the same material; also taken when none is asked for
  // and none is in force.
  if (Material == Current) return;
  Current = Material;
  if (!Material) return;

  if (Material->Shading == ShadingFlat) glShadeModel(GL_FLAT);
  else if (Material->Shading == ShadingWireframe) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(4.0f);
  }
  if (!Material->Lighting) glDisable(GL_LIGHTING);
  // GL_ALWAYS lets the material draw over nearer surfaces, and the closed mask keeps its own
  // depths from hiding what is drawn later.
  if (!Material->DepthBuffer) {
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_FALSE);
  }
  if (Material->DrawBackFace) glDisable(GL_CULL_FACE);
  if (Material->Blend != 0) {
    glEnable(GL_BLEND);
    SetBlendFunction(Material->Blend);
  }
  if (Material->Texture) ApplyTexture(*Material);
}

void UnapplyMaterial(const TMaterial& Material) {
  if (Material.Shading == ShadingWireframe) {
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(1.0f);
  }
  if (Material.Shading != ShadingSmooth) glShadeModel(GL_SMOOTH);
  if (!Material.Lighting) glEnable(GL_LIGHTING);
  if (!Material.DepthBuffer) {
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
  }
  if (Material.Blend != 0) glDisable(GL_BLEND);
  if (Material.DrawBackFace) glEnable(GL_CULL_FACE);
  if (!ColorIsZero(Material.Color)) SetColorWhite();
  if (Material.Texture) UnapplyTexture(Material);
}

const TMaterial* CurrentMaterial() { return Current; }

QUOR_REGISTER_CLASS(TMaterial);

} // namespace quor
