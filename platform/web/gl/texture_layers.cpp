// Texture images kept in array textures by size, their parameters as samplers, and the texture
// calls that reach them: parameters, copies from the framebuffer and deletion.
#include "platform/web/gl/texture_layers.h"

#include "platform/fatal_error.h"
#include "platform/web/gl/fixed_function_state.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace quor::webgl {
namespace {

// A texture's parameters, initially WebGL's.
struct TTextureParameters {
  GLint MinFilter = GL_NEAREST_MIPMAP_LINEAR;
  GLint MagFilter = GL_LINEAR;
  GLint WrapS = GL_REPEAT;
  GLint WrapT = GL_REPEAT;
  // Gives the field-by-field order that std::map needs for its keys, so textures with equal
  // parameters find the same sampler.
  auto operator<=>(const TTextureParameters&) const = default;
};

// Used has one flag per layer, and its size is the depth the array was allocated with. Arrays are
// added but not removed, which keeps the indices held by textures valid.
struct TLayerArray {
  GLuint Name = 0;
  GLsizei Width = 0;
  GLsizei Height = 0;
  std::vector<bool> Used;
};

// Array, Layer and the size describe the texture only while HasImage is true. Parameters may be
// set earlier and take effect when an image is stored.
struct TTexture {
  TTextureParameters Parameters;
  bool HasImage = false;
  GLsizei Width = 0;
  GLsizei Height = 0;
  // An index rather than a pointer, because adding an array can move the others in memory.
  std::size_t Array = 0;  // into TTextures::Arrays, while it has an image
  TTextureLayer Layer;
};

struct TTextures {
  std::unordered_map<GLuint, TTexture> ByName;
  std::vector<TLayerArray> Arrays;
  std::map<TTextureParameters, GLuint> Samplers;
  // What unit 0 has now.
  GLuint BoundArray = 0;
  // Mirrors the context so that repeated binds can be skipped; a bind made without going through
  // BindArray or BindForSampling would leave these two out of date.
  GLuint BoundSampler = 0;
};

TTextures& Textures() {
  static TTextures Kept;
  return Kept;
}

// An array holds about 2 MiB of layers (the 95 glyphs of the font, 64 x 64 each, fit one), and at
// most the 256 layers every WebGL 2 context has.
GLsizei LayersPerArray(GLsizei Width, GLsizei Height) {
  constexpr std::int64_t ArrayBytes = 2 << 20;
  // Both sizes must be positive, or the division below fails; StoreTextureImage returns earlier
  // for others. A 64 x 64 image takes 16384 bytes, giving 128 layers; 16 x 16 would give 2048 and
  // is held to 256; 1024 x 1024 gives 0 and is raised to 1.
  const std::int64_t LayerBytes = std::int64_t{Width} * Height * 4;
  return static_cast<GLsizei>(std::clamp<std::int64_t>(ArrayBytes / LayerBytes, 1, 256));
}

// Samplers are shared and not altered once made. Changing one in place would affect every texture
// with those parameters, and draws already queued.
GLuint SamplerFor(const TTextureParameters& Parameters) {
  TTextures& Kept = Textures();
  const auto Found = Kept.Samplers.find(Parameters);
  if (Found != Kept.Samplers.end()) return Found->second;
  GLuint Sampler = 0;
  glGenSamplers(1, &Sampler);
  glSamplerParameteri(Sampler, GL_TEXTURE_MIN_FILTER, Parameters.MinFilter);
  glSamplerParameteri(Sampler, GL_TEXTURE_MAG_FILTER, Parameters.MagFilter);
  glSamplerParameteri(Sampler, GL_TEXTURE_WRAP_S, Parameters.WrapS);
  glSamplerParameteri(Sampler, GL_TEXTURE_WRAP_T, Parameters.WrapT);
  Kept.Samplers.emplace(Parameters, Sampler);
  return Sampler;
}

void BindArray(GLuint Array) {
  TTextures& Kept = Textures();
  if (Kept.BoundArray == Array) return;
  glBindTexture(GL_TEXTURE_2D_ARRAY, Array);
  Kept.BoundArray = Array;
}

// Only marks the layer free; its pixels stay until another image of that size takes it. Callers
// flush first, since queued draws may still sample it.
void ReleaseLayer(TTexture& Texture) {
  if (!Texture.HasImage) return;
  Textures().Arrays[Texture.Array].Used[static_cast<std::size_t>(Texture.Layer.Layer)] = false;
  Texture.HasImage = false;
}

// A free layer of Width x Height in an array that has one, or in a new array.
void TakeLayer(TTexture& Texture, GLsizei Width, GLsizei Height) {
  std::vector<TLayerArray>& Arrays = Textures().Arrays;
  for (std::size_t I = 0; I < Arrays.size(); ++I) {
    TLayerArray& Array = Arrays[I];
    // All layers of an array have one size, so only an exact match will do.
    if (Array.Width != Width || Array.Height != Height) continue;
    const auto Free = std::find(Array.Used.begin(), Array.Used.end(), false);
    if (Free == Array.Used.end()) continue;
    *Free = true;
    Texture.Array = I;
    Texture.Layer.Array = Array.Name;
    // The position of the free flag is the layer number, at most 255 and so exact as a float.
    Texture.Layer.Layer = static_cast<float>(Free - Array.Used.begin());
    return;
  }
  TLayerArray Array{0, Width, Height, std::vector<bool>(static_cast<std::size_t>(LayersPerArray(Width, Height)))};
  glGenTextures(1, &Array.Name);
  BindArray(Array.Name);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, Width, Height, static_cast<GLsizei>(Array.Used.size()), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  Array.Used[0] = true;
  // Taken before the push, when the size is the index the new array is about to get.
  Texture.Array = Arrays.size();
  Texture.Layer.Array = Array.Name;
  Texture.Layer.Layer = 0;
  Arrays.push_back(std::move(Array));
}

// The texture bound now; none for name 0, which cannot be given an image or parameters.
TTexture* BoundTexture() {
  const GLuint Name = FixedFunctionState().Attributes.BoundTexture;
  // Looking up a name creates its record with default parameters, so parameters can be set before
  // any image. BoundTextureLayer uses find instead and adds no records.
  return Name == 0 ? nullptr : &Textures().ByName[Name];
}

} // namespace

// The pointer leads into the texture's own record, so it follows later changes and ends with
// deletion; DrawPolygons copies the layer before using it. Null makes it draw untextured.
const TTextureLayer* BoundTextureLayer() {
  TTextures& Kept = Textures();
  const auto Found = Kept.ByName.find(FixedFunctionState().Attributes.BoundTexture);
  return Found != Kept.ByName.end() && Found->second.HasImage ? &Found->second.Layer : nullptr;
}

void StoreTextureImage(GLsizei Width, GLsizei Height, const std::uint8_t* Pixels) {
  TTexture* const Texture = BoundTexture();
  if (!Texture) return;
  // The queued draws may sample the layer that takes the new image.
  FlushDraws();
  // An image of the same size overwrites the layer in place; any other size gives the old layer
  // back and takes a new one.
  if (!Texture->HasImage || Texture->Width != Width || Texture->Height != Height) {
    ReleaseLayer(*Texture);
    // An empty image leaves the texture without one, its old layer already released.
    if (Width <= 0 || Height <= 0) return;
    TakeLayer(*Texture, Width, Height);
    Texture->HasImage = true;
    Texture->Width = Width;
    Texture->Height = Height;
    Texture->Layer.Sampler = SamplerFor(Texture->Parameters);
  }
  // A reused layer still holds the previous texture's pixels, so an image without data is written
  // as zeros. With data given, this vector stays empty.
  const std::vector<std::uint8_t> TransparentBlack(Pixels ? 0 : static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4);
  BindArray(Texture->Layer.Array);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, static_cast<GLint>(Texture->Layer.Layer), Width, Height, 1, GL_RGBA,
                  GL_UNSIGNED_BYTE, Pixels ? Pixels : TransparentBlack.data());
}

void BindForSampling(const TTextureLayer& Texture) {
  BindArray(Texture.Array);
  TTextures& Kept = Textures();
  if (Kept.BoundSampler == Texture.Sampler) return;
  glBindSampler(0, Texture.Sampler);
  Kept.BoundSampler = Texture.Sampler;
}

void TexParameteri(GLenum, GLenum Name, GLint Value) {
  // Picks the field to set as a pointer to member, so one assignment below serves all four
  // parameters.
  GLint TTextureParameters::*const Parameter = Name == GL_TEXTURE_MIN_FILTER ? &TTextureParameters::MinFilter
                                               : Name == GL_TEXTURE_MAG_FILTER ? &TTextureParameters::MagFilter
                                               : Name == GL_TEXTURE_WRAP_S     ? &TTextureParameters::WrapS
                                               : Name == GL_TEXTURE_WRAP_T     ? &TTextureParameters::WrapT
                                                                               : nullptr;
  if (!Parameter) ShowFatalError("The web player sets a texture's filters and wrap modes only, not " + std::to_string(Name));
  TTexture* const Texture = BoundTexture();
  if (!Texture) return;
  TTextureParameters& Parameters = Texture->Parameters;
  Parameters.*Parameter = Value;
  // Queued draws keep the sampler they were queued with.
  if (Texture->HasImage) Texture->Layer.Sampler = SamplerFor(Parameters);
}

void CopyTexSubImage2D(GLenum, GLint Level, GLint OffsetX, GLint OffsetY, GLint X, GLint Y, GLsizei Width,
                       GLsizei Height) {
  TTexture* const Texture = BoundTexture();
  if (!Texture || !Texture->HasImage) return;
  // Queued draws must reach the framebuffer before it is copied, and those that sample this layer
  // must do so before it changes.
  FlushDraws();
  BindArray(Texture->Layer.Array);
  glCopyTexSubImage3D(GL_TEXTURE_2D_ARRAY, Level, OffsetX, OffsetY, static_cast<GLint>(Texture->Layer.Layer), X, Y,
                      Width, Height);
}

void DeleteTextures(GLsizei Count, const GLuint* Names) {
  // Released layers can be handed to new images at once, so whatever still samples them is drawn
  // first.
  FlushDraws();
  TTextures& Kept = Textures();
  GLuint& Bound = FixedFunctionState().Attributes.BoundTexture;
  for (GLsizei I = 0; I < Count; ++I) {
    const auto Found = Kept.ByName.find(Names[I]);
    if (Found != Kept.ByName.end()) {
      // Must precede the erase, since the record is what tells which layer to free.
      ReleaseLayer(Found->second);
      Kept.ByName.erase(Found);
    }
    // Deleting the bound texture binds name 0, as in OpenGL.
    if (Names[I] == Bound) Bound = 0;
  }
  // The arrays have names of their own and are not deleted here; their freed layers wait for other
  // textures of the same size.
  glDeleteTextures(Count, Names);
}

} // namespace quor::webgl
