// The fixed-function layer's pixel calls: texture upload with format conversion, pixel storage,
// read-back, the raster position and glBitmap.
#include "platform/fatal_error.h"
#include "platform/web/gl/display_lists.h"
#include "platform/web/gl/draw_resources.h"
#include "platform/web/gl/fixed_function_state.h"
#include "platform/web/gl/primitive_drawer.h"
#include "platform/web/gl/texture_layers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quor::webgl {
namespace {

// Rounds Bytes up to the next multiple of Alignment: 10 bytes at alignment 4 give (10 + 3) / 4 * 4
// = 12. An alignment below 1 counts as 1, which keeps the division from being by zero.
std::size_t AlignedRowBytes(std::size_t Bytes, GLint Alignment) {
  const auto Align = static_cast<std::size_t>(std::max(Alignment, 1));
  return (Bytes + Align - 1) / Align * Align;
}

// Float components are stored as the desktop drivers store them in an 8-bit texture: clamped,
// scaled and rounded to the nearest step.
std::vector<std::uint8_t> UnsignedBytes(const float* Components, std::size_t Count) {
  std::vector<std::uint8_t> Bytes(Count);
  // Clamping comes before scaling so that the result fits a byte: 1.7 becomes 255, -0.2 becomes 0,
  // and 0.25 gives 63.75, stored as 64.
  for (std::size_t I = 0; I < Count; ++I)
    Bytes[I] = static_cast<std::uint8_t>(std::lrint(std::clamp(Components[I], 0.0f, 1.0f) * 255.0f));
  return Bytes;
}

// A glBitmap image unpacked (with the pixel storage in force when it is given) to one byte a
// pixel, rows bottom up.
std::vector<std::uint8_t> UnpackBitmap(GLsizei Width, GLsizei Height, const GLubyte* Bits) {
  const TPixelStore& Store = FixedFunctionState().PixelStore;
  // A row length above zero sets the distance between source rows, while Width still sets how many
  // pixels are taken from each. A 10-pixel row needs (10 + 7) / 8 = 2 bytes, which alignment 4
  // pads to 4.
  const auto Columns = static_cast<std::size_t>(Store.UnpackRowLength > 0 ? Store.UnpackRowLength : Width);
  const std::size_t RowBytes = AlignedRowBytes((Columns + 7) / 8, Store.UnpackAlignment);
  std::vector<std::uint8_t> Mask(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height));
  for (std::size_t Row = 0; Row < static_cast<std::size_t>(Height); ++Row)
    for (std::size_t Column = 0; Column < static_cast<std::size_t>(Width); ++Column) {
      const std::uint8_t Byte = Bits[Row * RowBytes + Column / 8];
      // Column 10 lies in byte 1 of its row: bit 7 - 2 = 5 when the highest bit comes first, bit 2
      // when the lowest does.
      const unsigned Bit = Store.UnpackLsbFirst ? Column % 8 : 7 - Column % 8;
      Mask[Row * static_cast<std::size_t>(Width) + Column] = (Byte >> Bit) & 1 ? 255 : 0;
    }
  return Mask;
}

// Reads the raster position when it runs, not when a list is compiled, so each replay draws at the
// place the previous bitmap left. An invalid position is neither drawn at nor moved.
void DrawBitmap(GLsizei Width, GLsizei Height, GLfloat OriginX, GLfloat OriginY, GLfloat MoveX, GLfloat MoveY,
                const std::vector<std::uint8_t>& Mask) {
  TRasterPosition& Raster = FixedFunctionState().Attributes.Raster;
  if (!Raster.Valid) return;
  DrawPixelMask(static_cast<std::int32_t>(std::floor(Raster.Window[0] - OriginX)),
                static_cast<std::int32_t>(std::floor(Raster.Window[1] - OriginY)), Raster.Window[2], Width, Height,
                Mask, Raster.Color);
  // The move is added unrounded, so fractional advances add up: from 10, two moves of 7.5 end at
  // 25. Only the drawn corner is floored.
  Raster.Window[0] += MoveX;
  Raster.Window[1] += MoveY;
}

} // namespace

void TexImage2D(GLenum Target, GLint Level, GLint InternalFormat, GLsizei Width, GLsizei Height, GLint Border,
                GLenum Format, GLenum Type, const void* Pixels) {
  if ((InternalFormat != 4 && InternalFormat != GL_RGBA && InternalFormat != GL_RGBA8) || Format != GL_RGBA ||
      (Type != GL_FLOAT && Type != GL_UNSIGNED_BYTE))
    ShowFatalError("The web player uploads four-component RGBA textures only");
  if (Target != GL_TEXTURE_2D || Level != 0 || Border != 0)
    ShowFatalError("The web player uploads the first level of a two-dimensional texture only");
  const std::size_t Count = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4;
  // Stays empty when Pixels is null, and StoreTextureImage then receives a null pointer with the
  // size.
  std::vector<std::uint8_t> Bytes;
  if (Pixels && Type == GL_FLOAT) Bytes = UnsignedBytes(static_cast<const float*>(Pixels), Count);
  else if (Pixels) Bytes.assign(static_cast<const std::uint8_t*>(Pixels), static_cast<const std::uint8_t*>(Pixels) + Count);
  // Whole RGBA rows are a multiple of four bytes; the context keeps an alignment of one.
  StoreTextureImage(Width, Height, Bytes.empty() ? nullptr : Bytes.data());
}

// The values are only recorded here; UnpackBitmap and ReadPixels apply them on the CPU.
void PixelStorei(GLenum Name, GLint Value) {
  TPixelStore& Store = FixedFunctionState().PixelStore;
  switch (Name) {
  case GL_PACK_ALIGNMENT: Store.PackAlignment = Value; break;
  case GL_PACK_ROW_LENGTH: Store.PackRowLength = Value; break;
  case GL_UNPACK_ALIGNMENT: Store.UnpackAlignment = Value; break;
  case GL_UNPACK_ROW_LENGTH: Store.UnpackRowLength = Value; break;
  case GL_UNPACK_LSB_FIRST: Store.UnpackLsbFirst = Value != 0; break;
  default: ShowFatalError("The web player has no pixel storage parameter " + std::to_string(Name));
  }
}

void PushClientAttrib(GLbitfield Mask) {
  if (Mask != GL_CLIENT_PIXEL_STORE_BIT) ShowFatalError("The web player pushes the pixel storage only");
  TFixedFunctionState& State = FixedFunctionState();
  // Saves the pack and unpack settings together; the current ones stay in force until changed.
  State.PixelStoreStack.push_back(State.PixelStore);
}

void PopClientAttrib() {
  TFixedFunctionState& State = FixedFunctionState();
  // A pop without a matching push leaves the pixel storage as it is.
  if (State.PixelStoreStack.empty()) return;
  State.PixelStore = State.PixelStoreStack.back();
  State.PixelStoreStack.pop_back();
}

// WebGL reads the default framebuffer's back buffer, the only one the player has.
void ReadBuffer(GLenum) {}

void ReadPixels(GLint X, GLint Y, GLsizei Width, GLsizei Height, GLenum Format, GLenum Type, void* Pixels) {
  if ((Format != GL_RGB && Format != GL_RGBA) || Type != GL_UNSIGNED_BYTE)
    ShowFatalError("The web player reads RGB or RGBA bytes only");
  const auto Columns = static_cast<std::size_t>(Width);
  // WebGL fills this buffer with four-byte pixels, whatever Format is; the loop below then lays
  // them out as the caller asked.
  std::vector<std::uint8_t> Rgba(Columns * static_cast<std::size_t>(Height) * 4);
  // Triangles still in the queue would otherwise be absent from the pixels read.
  FlushDraws();
  glReadPixels(X, Y, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, Rgba.data());
  const TPixelStore& Store = FixedFunctionState().PixelStore;
  const std::size_t Components = Format == GL_RGB ? 3 : 4;
  const auto RowPixels = static_cast<std::size_t>(Store.PackRowLength > 0 ? Store.PackRowLength : Width);
  // Five RGB pixels take 15 bytes, so at alignment 4 each row starts 16 bytes after the last. The
  // copy never writes the padding byte.
  const std::size_t RowBytes = AlignedRowBytes(RowPixels * Components, Store.PackAlignment);
  auto* const Target = static_cast<std::uint8_t*>(Pixels);
  for (std::size_t Row = 0; Row < static_cast<std::size_t>(Height); ++Row)
    for (std::size_t Column = 0; Column < Columns; ++Column)
      std::memcpy(Target + Row * RowBytes + Column * Components, &Rgba[(Row * Columns + Column) * 4], Components);
}

void RasterPos2f(GLfloat X, GLfloat Y) {
  // The recorded call runs this function again on replay, so the position is transformed with the
  // matrices in force then.
  if (CompiledIntoList([=] { RasterPos2f(X, Y); })) return;
  TFixedFunctionState& State = FixedFunctionState();
  TAttributeState& Attributes = State.Attributes;
  const TVertexPipeline Pipeline(State);
  // The position goes through the same pipeline object as a vertex at z = 0, which yields both its
  // clip coordinates and the colour for later bitmaps.
  const TClipVertex Vertex = Pipeline.Process({{X, Y, 0, 1}, Attributes.Color, Attributes.Normal, Attributes.TexCoord});
  const TVector4& Clip = Vertex.Clip;
  TRasterPosition& Raster = Attributes.Raster;
  // A position outside the clip volume makes the raster position invalid: bitmaps then draw nothing.
  Raster.Valid = Clip[3] > 0 && std::fabs(Clip[0]) <= Clip[3] && std::fabs(Clip[1]) <= Clip[3] &&
                 std::fabs(Clip[2]) <= Clip[3];
  // Window and Color keep their earlier values; DrawBitmap checks Valid before using them.
  // Returning here also keeps a zero w out of the divisions below.
  if (!Raster.Valid) return;
  const std::array<GLint, 4>& Viewport = Attributes.Viewport;
  // Dividing by w gives -1 to 1, which is mapped onto the viewport: x = 0.5 with w = 1 in a
  // viewport 800 wide starting at 0 gives 1.5 * 800 / 2 = 600. Depth is mapped to 0 to 1.
  Raster.Window = {(Clip[0] / Clip[3] + 1) * static_cast<float>(Viewport[2]) / 2 + static_cast<float>(Viewport[0]),
                   (Clip[1] / Clip[3] + 1) * static_cast<float>(Viewport[3]) / 2 + static_cast<float>(Viewport[1]),
                   (Clip[2] / Clip[3] + 1) / 2, Clip[3]};
  // The colour is fixed here, so a later glColor does not affect bitmaps until the raster position
  // is set again.
  Raster.Color = Vertex.Color;
}

void Bitmap(GLsizei Width, GLsizei Height, GLfloat OriginX, GLfloat OriginY, GLfloat MoveX, GLfloat MoveY,
            const GLubyte* Bits) {
  // The bits are unpacked before any recording, so a list holds its own copy of the mask, made
  // with the pixel storage of compile time, and does not need the caller's memory on replay.
  std::vector<std::uint8_t> Mask = Bits ? UnpackBitmap(Width, Height, Bits) : std::vector<std::uint8_t>();
  // Without an image the size becomes zero, but the call still goes on, because the raster
  // position must move.
  if (Mask.empty()) Width = Height = 0;
  if (CompiledIntoList([=] { DrawBitmap(Width, Height, OriginX, OriginY, MoveX, MoveY, Mask); })) return;
  DrawBitmap(Width, Height, OriginX, OriginY, MoveX, MoveY, Mask);
}

} // namespace quor::webgl
