// TQuorBitmap: procedural content that owns an OpenGL texture whose image its producers make.
#pragma once

#include "bitmap/framebuffer_texture.h"
#include "core/content.h"

#include <memory>

namespace quor {

class TQuorBitmap : public TContent {
public:
  ~TQuorBitmap() override;
  void DeclareProperties(TQuorPropertyList& List) override;
  // Builds the texture when there is none yet or a change flag is set.
  void Update() override;
  // Takes over the produced bitmap's texture, size codes and pixels, then frees it.
  void AdoptContent(TContent* Produced) override;

  // 32 shifted left by the size code.
  std::int32_t PixelWidth() const;
  std::int32_t PixelHeight() const;
  // A new ownerless bitmap with Source's size codes, no producers and no texture.
  static TQuorBitmap* CreateSizedLike(const TQuorBitmap& Source);
  // Pixels of exactly this bitmap's size (fatal otherwise), uploaded when the texture is next built.
  void SetPixels(TBitmapPixels NewPixels);

  // Runs the producers, or makes a texture from the pixels (transparent black without any).
  void BuildTexture();
  // Binds the texture to GL_TEXTURE_2D, building it first when there is none.
  void UseTexture();
  void EndUseTexture();
  // Drawing from here to EndRenderTo becomes the image, in a two-dimensional set-up where both
  // axes run from -1 to +1 across the bitmap. The matrices stay set that way afterwards.
  void BeginRenderTo();
  void EndRenderTo();

  bool HasTexture() const { return Texture != nullptr; }

  std::uint8_t Height = 1;
  std::uint8_t Width = 1;

private:
  // Makes a texture from the pixels and records its two-dimensional set-up.
  void CreateTexture();

  std::unique_ptr<TDynamicTexture> Texture;
  TBitmapPixels Pixels;
};

} // namespace quor
