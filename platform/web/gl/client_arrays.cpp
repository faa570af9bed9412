// Reading vertices out of the client arrays, and glColorPointer and glDrawArrays.
#include "platform/web/gl/client_arrays.h"

#include "platform/fatal_error.h"
#include "platform/web/gl/primitive_drawer.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace quor::webgl {
namespace {

// The element Index of a client array of floats, or Fallback when the array is off.
template <std::size_t Size>
std::array<float, Size> ArrayElement(const TClientArray& Array, std::size_t Index, std::array<float, Size> Fallback) {
  // Tested before the pointer is touched, since an array that is off may never have been pointed
  // at anything.
  if (!Array.Enabled) return Fallback;
  // A stride of 0 means tightly packed elements: with Size 3 each takes 12 bytes, so element 2
  // starts at byte 24.
  const std::size_t Stride = Array.Stride != 0 ? static_cast<std::size_t>(Array.Stride)
                                               : static_cast<std::size_t>(Array.Size) * sizeof(float);
  const auto* const Element =
      reinterpret_cast<const float*>(static_cast<const std::uint8_t*>(Array.Pointer) + Index * Stride);
  // Components the array doesn't supply keep their fallback: a colour array of Size 3 takes its
  // alpha from the current colour, and a position array of Size 2 gets z = 0.
  std::array<float, Size> Result = Fallback;
  for (std::size_t I = 0; I < std::min<std::size_t>(Size, static_cast<std::size_t>(Array.Size)); ++I)
    Result[I] = Element[I];
  return Result;
}

} // namespace

void SetArray(TClientArray& Array, GLint Size, GLenum Type, GLsizei Stride, const void* Pointer) {
  // Checked here because ArrayElement later reads the memory as floats without knowing the type.
  if (Type != GL_FLOAT) ShowFatalError("The web player's client arrays hold floats only");
  Array.Size = Size;
  Array.Stride = Stride;
  // Only the address is kept, so the caller's data must stay valid and in place until the draws
  // that read it. Enabled is left as it was.
  Array.Pointer = Pointer;
}

TInputVertex ArrayVertex(const TFixedFunctionState& State, std::size_t Index) {
  const TAttributeState& Current = State.Attributes;
  const std::array<float, 3> Position = ArrayElement<3>(State.VertexArray, Index, {0, 0, 0});
  // Only the first two texture coordinates are read; the vertex gets 0 and 1 for the other two,
  // whatever the current attributes hold.
  const std::array<float, 2> TexCoord = ArrayElement<2>(State.TexCoordArray, Index, {Current.TexCoord[0], Current.TexCoord[1]});
  return {{Position[0], Position[1], Position[2], 1}, ArrayElement<4>(State.ColorArray, Index, Current.Color),
          ArrayElement<3>(State.NormalArray, Index, Current.Normal), {TexCoord[0], TexCoord[1], 0, 1}};
}

void ColorPointer(GLint Size, GLenum Type, GLsizei Stride, const void* Pointer) {
  SetArray(FixedFunctionState().ColorArray, Size, Type, Stride, Pointer);
}

void DrawArrays(GLenum Mode, GLint First, GLsizei Count) {
  // Comes before the checks for an empty draw, so an unsupported mode is fatal even when Count is
  // 0.
  if (Mode != GL_TRIANGLES && Mode != GL_QUADS)
    ShowFatalError("The web player draws triangles and quads only, not primitive mode " + std::to_string(Mode));
  const TFixedFunctionState& State = FixedFunctionState();
  if (!State.VertexArray.Enabled || Count <= 0 || First < 0) return;
  // Kept from draw to draw: a frame's effects draw the same counts again.
  static std::vector<TInputVertex> Vertices;
  static std::vector<std::uint32_t> Indices;
  Vertices.resize(static_cast<std::size_t>(Count));
  // First shifts only the reading: First 6 and Count 3 put elements 6, 7 and 8 in slots 0 to 2,
  // which is why the indices below count from 0.
  for (std::size_t I = 0; I < Vertices.size(); ++I) Vertices[I] = ArrayVertex(State, static_cast<std::size_t>(First) + I);
  Indices.resize(Vertices.size());
  std::iota(Indices.begin(), Indices.end(), 0u);
  DrawPolygons(Mode, Vertices, Indices);
}

} // namespace quor::webgl
