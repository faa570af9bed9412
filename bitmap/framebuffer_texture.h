// TFramebufferTexture: a dynamic texture whose image is drawn in the shared render area and copied in.
#pragma once

#include "bitmap/dynamic_texture.h"
#include "core/vector_types.h"

#include <array>
#include <vector>

namespace quor {

// Pixels computed on the processor: rows from the bottom row of the image upwards; empty for none.
using TBitmapPixels = std::vector<TColor4>;

class TFramebufferTexture final : public TDynamicTexture {
public:
  // Uploads Pixels (Width x Height, or none for transparent black), frees them and leaves the
  // texture bound to GL_TEXTURE_2D.
  TFramebufferTexture(std::int32_t Width, std::int32_t Height, TBitmapPixels Pixels);
  ~TFramebufferTexture() override;

  void BeginSetupList() override;
  void EndSetupList() override;
  // Pushes all attributes, directs drawing into the render area, runs the set-up list, sets the
  // viewport to the texture's size and turns off what a material may have left on.
  void BeginRender() override;
  // Copies the area's lower-left corner into the texture, pops the attributes and puts back the
  // projection, model-view and texture matrices of before BeginRender.
  void EndRender() override;
  void Bind() override;
  void Unbind() override {}

private:
  void DrawFromBaseline();

  std::uint32_t SetupList = 0;
  std::array<float, 16> SavedProjectionMatrix{};
  std::array<float, 16> SavedModelViewMatrix{};
  std::array<float, 16> SavedTextureMatrix{};
};

} // namespace quor
