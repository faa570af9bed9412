// TDynamicTexture: an OpenGL texture object of a known size that can also serve as a render target.
#pragma once

#include <cstdint>

namespace quor {

class TDynamicTexture {
public:
  // Stores the size and generates the texture name.
  TDynamicTexture(std::int32_t Width, std::int32_t Height);
  // Deletes the texture.
  virtual ~TDynamicTexture();
  TDynamicTexture(const TDynamicTexture&) = delete;
  TDynamicTexture& operator=(const TDynamicTexture&) = delete;

  // Bracket the OpenGL calls that are recorded as the render-target set-up.
  virtual void BeginSetupList() = 0;
  virtual void EndSetupList() = 0;
  // Bracket drawing that becomes the texture's image.
  virtual void BeginRender() = 0;
  virtual void EndRender() = 0;
  // Make the texture current for drawing, and end that use.
  virtual void Bind() = 0;
  virtual void Unbind() = 0;

  std::uint32_t GetTextureName() const { return TextureName; }
  std::int32_t GetWidth() const { return Width; }
  std::int32_t GetHeight() const { return Height; }

protected:
  std::uint32_t TextureName = 0;
  std::int32_t Width;
  std::int32_t Height;
};

} // namespace quor
