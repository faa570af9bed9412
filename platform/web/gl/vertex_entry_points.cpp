// The fixed-function layer's vertex calls: current attributes, glBegin/glEnd and client arrays.
#include "platform/fatal_error.h"
#include "platform/web/gl/client_arrays.h"
#include "platform/web/gl/display_lists.h"
#include "platform/web/gl/fixed_function_state.h"
#include "platform/web/gl/primitive_drawer.h"

#include <numeric>
#include <string>

namespace quor::webgl {
namespace {

// Collects vertices for the polygon drawer by two routes. On the immediate route, colour and
// texture-coordinate calls change the shared current attributes, each vertex call copies them
// beside its position into one static batch, and End hands that batch over. On the array route,
// DrawElements builds its vertices from the client arrays set up beforehand. Colour,
// texture-coordinate, vertex, Begin and End calls first offer themselves to the display list as a
// closure, and return without acting when it takes them.
struct TImmediateMode {
  bool Inside = false;
  GLenum Mode = GL_TRIANGLES;
  std::vector<TInputVertex> Vertices;
};

TImmediateMode& Immediate() {
  static TImmediateMode Batch;
  return Batch;
}

TAttributeState& Attributes() { return FixedFunctionState().Attributes; }

void RequirePolygons(GLenum Mode) {
  if (Mode != GL_TRIANGLES && Mode != GL_QUADS)
    ShowFatalError("The web player draws triangles and quads only, not primitive mode " + std::to_string(Mode));
}

// Only the position is captured for a list; colour, normal and texture coordinates are read when
// the closure runs, so they are the ones current at that moment.
void AddVertex(const TVector4& Position) {
  if (CompiledIntoList([=] { AddVertex(Position); })) return;
  const TAttributeState& State = Attributes();
  Immediate().Vertices.push_back({Position, State.Color, State.Normal, State.TexCoord});
}

TClientArray* ClientArray(GLenum Array) {
  TFixedFunctionState& State = FixedFunctionState();
  switch (Array) {
  case GL_VERTEX_ARRAY: return &State.VertexArray;
  case GL_NORMAL_ARRAY: return &State.NormalArray;
  case GL_TEXTURE_COORD_ARRAY: return &State.TexCoordArray;
  case GL_COLOR_ARRAY: return &State.ColorArray;
  default: ShowFatalError("The web player has no client array " + std::to_string(Array));
  }
}

} // namespace

void Color4f(GLfloat Red, GLfloat Green, GLfloat Blue, GLfloat Alpha) {
  if (CompiledIntoList([=] { Color4f(Red, Green, Blue, Alpha); })) return;
  Attributes().Color = {Red, Green, Blue, Alpha};
}

void Color3f(GLfloat Red, GLfloat Green, GLfloat Blue) { Color4f(Red, Green, Blue, 1); }
void Color3fv(const GLfloat* Color) { Color4f(Color[0], Color[1], Color[2], 1); }
void Color4fv(const GLfloat* Color) { Color4f(Color[0], Color[1], Color[2], Color[3]); }

void TexCoord2f(GLfloat S, GLfloat T) {
  if (CompiledIntoList([=] { TexCoord2f(S, T); })) return;
  Attributes().TexCoord = {S, T, 0, 1};
}

void Vertex2f(GLfloat X, GLfloat Y) { AddVertex({X, Y, 0, 1}); }
void Vertex3f(GLfloat X, GLfloat Y, GLfloat Z) { AddVertex({X, Y, Z, 1}); }

void Begin(GLenum Mode) {
  if (CompiledIntoList([=] { Begin(Mode); })) return;
  // Comes after the list check, so an unsupported mode compiled into a list is fatal only when the
  // list runs.
  RequirePolygons(Mode);
  TImmediateMode& Batch = Immediate();
  Batch.Inside = true;
  Batch.Mode = Mode;
  Batch.Vertices.clear();
}

void End() {
  if (CompiledIntoList([] { End(); })) return;
  TImmediateMode& Batch = Immediate();
  if (!Batch.Inside) return;
  Batch.Inside = false;
  static std::vector<std::uint32_t> Indices;
  // The indices simply count 0, 1, 2 and so on, and the table only grows: after a batch of 6, a
  // batch of 4 reuses the first four entries.
  if (Indices.size() < Batch.Vertices.size()) {
    Indices.resize(Batch.Vertices.size());
    std::iota(Indices.begin(), Indices.end(), 0u);
  }
  DrawPolygons(Batch.Mode, Batch.Vertices, std::span(Indices).first(Batch.Vertices.size()));
}

void EnableClientState(GLenum Array) { ClientArray(Array)->Enabled = true; }
void DisableClientState(GLenum Array) { ClientArray(Array)->Enabled = false; }

void VertexPointer(GLint Size, GLenum Type, GLsizei Stride, const void* Pointer) {
  SetArray(FixedFunctionState().VertexArray, Size, Type, Stride, Pointer);
}

void NormalPointer(GLenum Type, GLsizei Stride, const void* Pointer) {
  SetArray(FixedFunctionState().NormalArray, 3, Type, Stride, Pointer);
}

void TexCoordPointer(GLint Size, GLenum Type, GLsizei Stride, const void* Pointer) {
  SetArray(FixedFunctionState().TexCoordArray, Size, Type, Stride, Pointer);
}

// Every vertex the indices reach is processed once, as the desktop drivers do for a vertex
// array, then the polygons are assembled from the indices.
void DrawElements(GLenum Mode, GLsizei Count, GLenum Type, const void* Indices) {
  RequirePolygons(Mode);
  if (Type != GL_UNSIGNED_SHORT) ShowFatalError("The web player draws elements with 16-bit indices only");
  const TFixedFunctionState& State = FixedFunctionState();
  // The count must be positive before the search below, since the maximum of an empty range has no
  // element to read.
  if (!State.VertexArray.Enabled || Count <= 0) return;
  const auto* const Elements = static_cast<const std::uint16_t*>(Indices);
  // Indices 0, 1, 2, 2, 1, 3 give 3, so four vertices are built for six corners.
  const std::size_t Highest = *std::max_element(Elements, Elements + Count);
  // Kept from draw to draw: meshes draw every frame.
  static std::vector<TInputVertex> Vertices;
  static std::vector<std::uint32_t> Corners;
  Vertices.resize(Highest + 1);
  // Runs from 0 without gaps, so enabled arrays must be readable up to the highest index, even at
  // elements no index names.
  for (std::size_t I = 0; I <= Highest; ++I) Vertices[I] = ArrayVertex(State, I);
  // Widens the 16-bit indices to the 32-bit ones the drawer is given on both routes.
  Corners.assign(Elements, Elements + Count);
  DrawPolygons(Mode, Vertices, Corners);
}

} // namespace quor::webgl
