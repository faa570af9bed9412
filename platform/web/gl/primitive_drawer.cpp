// Primitive assembly of the fixed-function layer: quads split as the desktop drivers split them,
// wireframe polygons drawn as wide lines, bitmaps as masked rectangles; triangles that cannot
// show are left out.
#include "platform/web/gl/primitive_drawer.h"

#include "platform/web/gl/draw_resources.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_set>
#include <vector>

namespace quor::webgl {
namespace {

struct TWindowPoint {
  float X;
  float Y;
};

TWindowPoint WindowPoint(const TClipVertex& Vertex, const std::array<GLint, 4>& Viewport) {
  const float W = Vertex.Clip[3];
  return {(Vertex.Clip[0] / W + 1) * static_cast<float>(Viewport[2]) / 2 + static_cast<float>(Viewport[0]),
          (Vertex.Clip[1] / W + 1) * static_cast<float>(Viewport[3]) / 2 + static_cast<float>(Viewport[1])};
}

// The corners of each polygon, as indices into the processed vertices.
std::vector<std::vector<std::uint32_t>> Polygons(GLenum Mode, std::span<const std::uint32_t> Indices) {
  const std::size_t Corners = Mode == GL_QUADS ? 4 : 3;
  std::vector<std::vector<std::uint32_t>> Result;
  for (std::size_t First = 0; First + Corners <= Indices.size(); First += Corners)
    Result.emplace_back(Indices.begin() + static_cast<std::ptrdiff_t>(First),
                        Indices.begin() + static_cast<std::ptrdiff_t>(First + Corners));
  return Result;
}

// Triangles whose last corner is the polygon's last: the vertex flat shading takes its colour
// from. A quad a b c d becomes a b d and b c d.
std::span<const std::uint32_t> FilledTriangles(GLenum Mode, std::span<const std::uint32_t> Indices) {
  if (Mode != GL_QUADS) return Indices;
  static std::vector<std::uint32_t> Triangles;
  Triangles.clear();
  for (std::size_t First = 0; First + 4 <= Indices.size(); First += 4) {
    const std::uint32_t* const Quad = &Indices[First];
    Triangles.insert(Triangles.end(), {Quad[0], Quad[1], Quad[3], Quad[1], Quad[2], Quad[3]});
  }
  return Triangles;
}

// Twice the signed window-space area: positive for counter-clockwise, front-facing polygons.
float SignedArea(std::span<const TWindowPoint> Corners) {
  float Area = 0;
  for (std::size_t I = 0; I < Corners.size(); ++I) {
    const TWindowPoint& A = Corners[I];
    const TWindowPoint& B = Corners[(I + 1) % Corners.size()];
    Area += A.X * B.Y - B.X * A.Y;
  }
  return Area;
}

// All three corners beyond one side of the view volume: the whole triangle is (that side is a
// half-space), so clipping leaves nothing of it.
bool BeyondOneSide(const TClipVertex& A, const TClipVertex& B, const TClipVertex& C) {
  const auto Beyond = [](const TClipVertex& Corner, std::size_t Axis, float Side) {
    return Side * Corner.Clip[Axis] > Corner.Clip[3];
  };
  for (std::size_t Axis = 0; Axis < 3; ++Axis)
    for (const float Side : {1.0f, -1.0f})
      if (Beyond(A, Axis, Side) && Beyond(B, Axis, Side) && Beyond(C, Axis, Side)) return true;
  return false;
}

// Facing away by more than rounding the corners to the rasteriser's subpixel grid (at least 1/16
// of a pixel) can change: twice the area below an eighth of a pixel times the perimeter. Nearer
// to edge-on, the rasteriser decides.
bool PlainlyFacingAway(const TClipVertex& A, const TClipVertex& B, const TClipVertex& C,
                       const std::array<GLint, 4>& Viewport) {
  if (!(A.Clip[3] > 0 && B.Clip[3] > 0 && C.Clip[3] > 0)) return false;
  const std::array<TWindowPoint, 3> Corners = {WindowPoint(A, Viewport), WindowPoint(B, Viewport),
                                               WindowPoint(C, Viewport)};
  float Perimeter = 0;
  for (std::size_t I = 0; I < 3; ++I)
    Perimeter += std::hypot(Corners[(I + 1) % 3].X - Corners[I].X, Corners[(I + 1) % 3].Y - Corners[I].Y);
  return SignedArea(Corners) < -Perimeter / 8;
}

// The triangles of which a pixel can show: a software rasteriser spends about half a microsecond
// on each triangle it is given, also on those it then clips or culls away entirely.
std::span<const std::uint32_t> TrianglesThatCanShow(std::span<const TClipVertex> Vertices,
                                                    std::span<const std::uint32_t> Triangles, bool CullBackFaces,
                                                    const std::array<GLint, 4>& Viewport) {
  static std::vector<std::uint32_t> Kept;
  Kept.clear();
  for (std::size_t First = 0; First + 3 <= Triangles.size(); First += 3) {
    const TClipVertex& A = Vertices[Triangles[First]];
    const TClipVertex& B = Vertices[Triangles[First + 1]];
    const TClipVertex& C = Vertices[Triangles[First + 2]];
    if (BeyondOneSide(A, B, C) || (CullBackFaces && PlainlyFacingAway(A, B, C, Viewport))) continue;
    Kept.insert(Kept.end(), Triangles.begin() + static_cast<std::ptrdiff_t>(First),
                Triangles.begin() + static_cast<std::ptrdiff_t>(First + 3));
  }
  return Kept;
}

// One edge as a quad: non-antialiased wide lines widen along the minor axis in window space.
void AddWideLine(const TClipVertex& From, const TClipVertex& To, const TWindowPoint& A, const TWindowPoint& B,
                 const TAttributeState& Attributes, std::vector<TClipVertex>& Vertices,
                 std::vector<std::uint32_t>& Indices) {
  const bool XMajor = std::fabs(B.X - A.X) >= std::fabs(B.Y - A.Y);
  const float Half = Attributes.LineWidth / 2;
  const float OffsetX = XMajor ? 0 : Half * 2 / static_cast<float>(Attributes.Viewport[2]);
  const float OffsetY = XMajor ? Half * 2 / static_cast<float>(Attributes.Viewport[3]) : 0;
  const auto Shifted = [&](const TClipVertex& Vertex, float Sign) {
    TClipVertex Moved = Vertex;
    Moved.Clip[0] += Sign * OffsetX * Vertex.Clip[3];
    Moved.Clip[1] += Sign * OffsetY * Vertex.Clip[3];
    return Moved;
  };
  const auto First = static_cast<std::uint32_t>(Vertices.size());
  Vertices.insert(Vertices.end(), {Shifted(From, -1), Shifted(From, 1), Shifted(To, 1), Shifted(To, -1)});
  Indices.insert(Indices.end(), {First, First + 1, First + 2, First, First + 2, First + 3});
}

// Whether drawing an edge's quad a second time changes nothing, so that an edge two polygons share
// can be drawn once: no blending, one colour and no texture at every corner, and a depth buffer
// that is not written or is kept by GL_LESS or GL_LEQUAL (where a second pass passes, it writes
// the depth and colour that are there already).
bool RedrawChangesNothing(std::span<const TClipVertex> Processed, std::span<const std::uint32_t> Indices,
                          const TAttributeState& Attributes, TFragmentMode Fragments) {
  if (Attributes.Blend || Fragments != TFragmentMode::Color || Indices.empty()) return false;
  if (Attributes.DepthTest && Attributes.DepthWrite && Attributes.DepthFunction != GL_LESS &&
      Attributes.DepthFunction != GL_LEQUAL)
    return false;
  const TVector4& Color = Processed[Indices.front()].Color;
  return std::all_of(Indices.begin(), Indices.end(),
                     [&](const std::uint32_t Index) { return Processed[Index].Color == Color; });
}

// Polygon mode GL_LINE: the outline of every polygon that survives culling (a quad's diagonal is
// no edge of it), culled here since the line quads have no facing of their own. A wireframe mesh
// draws most edges twice, once for each polygon beside it.
void DrawOutlines(GLenum Mode, std::span<const TClipVertex> Processed, std::span<const std::uint32_t> Indices,
                  const TAttributeState& Attributes, TFragmentMode Fragments, const TTextureLayer& Texture) {
  std::vector<TClipVertex> Vertices;
  std::vector<std::uint32_t> LineIndices;
  const bool SharedEdgesOnce = RedrawChangesNothing(Processed, Indices, Attributes, Fragments);
  std::unordered_set<std::uint64_t> EdgesDrawn;
  for (const std::vector<std::uint32_t>& Polygon : Polygons(Mode, Indices)) {
    std::vector<TWindowPoint> Corners;
    bool Visible = true;
    for (const std::uint32_t Index : Polygon) {
      Visible = Visible && Processed[Index].Clip[3] > 0;
      if (Visible) Corners.push_back(WindowPoint(Processed[Index], Attributes.Viewport));
    }
    if (!Visible || (Attributes.CullFace && SignedArea(Corners) < 0)) continue;
    const bool Flat = Attributes.ShadeModel == GL_FLAT;
    for (std::size_t I = 0; I < Polygon.size(); ++I) {
      const std::uint32_t Start = Polygon[I], End = Polygon[(I + 1) % Polygon.size()];
      const std::uint64_t Edge = std::uint64_t{std::min(Start, End)} << 32 | std::max(Start, End);
      if (SharedEdgesOnce && !EdgesDrawn.insert(Edge).second) continue;
      TClipVertex From = Processed[Start];
      TClipVertex To = Processed[End];
      if (Flat) From.Color = To.Color = Processed[Polygon.back()].Color;
      AddWideLine(From, To, Corners[I], Corners[(I + 1) % Polygon.size()], Attributes, Vertices, LineIndices);
    }
  }
  const std::span<const std::uint32_t> Shown = TrianglesThatCanShow(Vertices, LineIndices, false, Attributes.Viewport);
  if (!Attributes.CullFace) {
    DrawClipTriangles(Vertices, Shown, false, Fragments, Texture);
    return;
  }
  FlushDraws();
  glDisable(GL_CULL_FACE);
  DrawClipTriangles(Vertices, Shown, false, Fragments, Texture);
  FlushDraws();
  glEnable(GL_CULL_FACE);
}

} // namespace

void DrawPolygons(GLenum Mode, std::span<const TInputVertex> Vertices, std::span<const std::uint32_t> Indices) {
  const TFixedFunctionState& State = FixedFunctionState();
  const TAttributeState& Attributes = State.Attributes;
  const TVertexPipeline Pipeline(State);
  // Kept from draw to draw, so that drawing allocates nothing once it has drawn the largest yet.
  static std::vector<TClipVertex> Processed;
  Processed.clear();
  for (const TInputVertex& Vertex : Vertices) Processed.push_back(Pipeline.Process(Vertex));
  // An incomplete texture (name 0 has no image) leaves fragments untextured.
  const TTextureLayer* const Texture = Attributes.Texture2D ? BoundTextureLayer() : nullptr;
  const TFragmentMode Fragments = Texture ? TFragmentMode::TextureModulate : TFragmentMode::Color;
  const TTextureLayer Sampled = Texture ? *Texture : TTextureLayer{};
  if (Attributes.PolygonMode == GL_LINE) {
    DrawOutlines(Mode, Processed, Indices, Attributes, Fragments, Sampled);
    return;
  }
  DrawClipTriangles(Processed,
                    TrianglesThatCanShow(Processed, FilledTriangles(Mode, Indices), Attributes.CullFace, Attributes.Viewport),
                    Attributes.ShadeModel == GL_FLAT, Fragments, Sampled);
}

void DrawPixelMask(std::int32_t X, std::int32_t Y, float Depth, std::int32_t Width, std::int32_t Height,
                   std::span<const std::uint8_t> Mask, const TVector4& Color) {
  if (Width <= 0 || Height <= 0) return;
  const TAttributeState& Attributes = FixedFunctionState().Attributes;
  const std::array<GLint, 4>& Viewport = Attributes.Viewport;
  const auto ClipX = [&](std::int32_t WindowX) {
    return static_cast<float>(WindowX - Viewport[0]) * 2 / static_cast<float>(Viewport[2]) - 1;
  };
  const auto ClipY = [&](std::int32_t WindowY) {
    return static_cast<float>(WindowY - Viewport[1]) * 2 / static_cast<float>(Viewport[3]) - 1;
  };
  const float Z = Depth * 2 - 1;
  const float Left = ClipX(X), Right = ClipX(X + Width), Bottom = ClipY(Y), Top = ClipY(Y + Height);
  const TClipVertex Corners[4] = {{{Left, Bottom, Z, 1}, Color, {0, 0, 0, 1}},
                                  {{Right, Bottom, Z, 1}, Color, {1, 0, 0, 1}},
                                  {{Right, Top, Z, 1}, Color, {1, 1, 0, 1}},
                                  {{Left, Top, Z, 1}, Color, {0, 1, 0, 1}}};
  const std::uint32_t Indices[6] = {0, 1, 2, 0, 2, 3};
  FlushDraws();
  UploadMask(Width, Height, Mask.data());
  DrawClipTriangles(Corners, Indices, false, TFragmentMode::Mask);
  FlushDraws();
}

} // namespace quor::webgl
