// TMaterial: the shading, colour, lighting, blending, depth and culling state a render list draws with.
#pragma once

#include "bitmap/quor_bitmap.h"

#include <cstdint>

namespace quor {

enum TMaterialShading : std::uint8_t { ShadingSmooth = 0, ShadingFlat = 1, ShadingWireframe = 2 };

class TMaterial : public TQuorComponent {
public:
  void DeclareProperties(TQuorPropertyList& List) override;

  // The bitmap used as the 2-D texture, or none for an untextured material.
  TQuorBitmap* Texture = nullptr;
  float TextureScale = 0;
  float TextureX = 0;
  float TextureY = 0;
  std::uint8_t Shading = ShadingSmooth;  // other values act as smooth
  TColor4 Color;  // all zero: no colour of its own, white is set instead
  TQuorBool Lighting = 0;
  std::uint8_t Blend = 0;      // 0 off, 1-4 a blend function, above 4 on with the last function
  std::uint8_t TexCoords = 0;  // 0 sphere-mapped, otherwise the mesh's own
  TQuorBool DepthBuffer = 0;
  TQuorBool DrawBackFace = 0;

  // Whether applying the material moves the texture matrix away from identity.
  bool TransformsTexture() const;
};

// Makes Material (or none) the current material: undoes the previous one's state back to the
// baseline and sets the colour, then the new one's state. Re-applying the current material only
// sets its colour again.
void ApplyMaterial(const TMaterial* Material);
// Returns every state Material changed to the baseline.
void UnapplyMaterial(const TMaterial& Material);
// The material whose state is in force, or none.
const TMaterial* CurrentMaterial();

} // namespace quor
