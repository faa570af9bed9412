// Shaders and buffers of the fixed-function layer: the vertex work is done already, so the
// shaders only interpolate, texture and mask.
#include "platform/web/gl/draw_resources.h"

#include "platform/fatal_error.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quor::webgl {
namespace {

constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 Position;
layout(location = 1) in vec4 Color;
layout(location = 2) in vec4 TexCoord;
layout(location = 3) in float Layer;
INTERPOLATION out vec4 FragmentColor;
out vec4 FragmentTexCoord;
flat out float FragmentLayer;
void main() {
  gl_Position = Position;
  FragmentColor = Color;
  FragmentTexCoord = TexCoord;
  FragmentLayer = Layer;
})";

// One program for each fragment mode (MODE, TFragmentMode's value): a software rasteriser runs
// every branch of a shader for every pixel, so a mode chosen by a uniform would cost each pixel
// the texture reads of the other modes.
constexpr const char* FragmentSource = R"(
precision highp float;
precision highp sampler2DArray;
INTERPOLATION in vec4 FragmentColor;
in vec4 FragmentTexCoord;
flat in float FragmentLayer;
uniform sampler2DArray Textures;
uniform sampler2D Mask;
out vec4 Result;
void main() {
#if MODE == 1
  Result = texture(Textures, vec3(FragmentTexCoord.xy / FragmentTexCoord.w, FragmentLayer)) * FragmentColor;
#elif MODE == 2
  if (texture(Mask, FragmentTexCoord.xy).r < 0.5) discard;
  Result = FragmentColor;
#else
  Result = FragmentColor;
#endif
})";

constexpr std::size_t FragmentModes = 3;

struct TResources {
  // By flat shading (0 smooth, 1 flat) and fragment mode; 0 until first drawn with.
  std::array<std::array<GLuint, FragmentModes>, 2> Programs{};
  GLuint VertexArray = 0;
  GLuint VertexBuffer = 0;
  GLuint IndexBuffer = 0;
  GLuint Mask = 0;
  // What the context has now, so that a draw sends only what changed.
  GLuint CurrentProgram = 0;
};

// Triangles waiting to be drawn: consecutive draws with the same program, fragment mode, array
// texture and sampler, for as long as no WebGL state they are drawn with changes.
struct TBatch {
  std::vector<TClipVertex> Vertices;
  std::vector<std::uint32_t> Indices;
  bool Flat = false;
  TFragmentMode Mode = TFragmentMode::Color;
  TTextureLayer Texture;
};

TBatch Pending;

// The most one WebGL draw takes, in vertices and indices; a larger batch is drawn in parts.
constexpr std::size_t MostDrawVertices = 1 << 16;
constexpr std::size_t MostDrawIndices = 3 * MostDrawVertices;

TResources Resources;
bool Created = false;

GLuint CompileShader(GLenum Type, const std::string& Source) {
  const GLuint Shader = glCreateShader(Type);
  const char* Text = Source.c_str();
  glShaderSource(Shader, 1, &Text, nullptr);
  glCompileShader(Shader);
  GLint Compiled = 0;
  glGetShaderiv(Shader, GL_COMPILE_STATUS, &Compiled);
  if (!Compiled) {
    char Log[512] = {};
    glGetShaderInfoLog(Shader, sizeof Log, nullptr, Log);
    ShowFatalError(std::string("The web player's shader does not compile: ") + Log);
  }
  return Shader;
}

GLuint LinkProgram(bool Flat, TFragmentMode Mode) {
  const std::string Prefix = std::string("#version 300 es\n#define INTERPOLATION ") + (Flat ? "flat" : "") +
                             "\n#define MODE " + std::to_string(static_cast<GLint>(Mode)) + "\n";
  const GLuint Vertex = CompileShader(GL_VERTEX_SHADER, Prefix + VertexSource);
  const GLuint Fragment = CompileShader(GL_FRAGMENT_SHADER, Prefix + FragmentSource);
  const GLuint Program = glCreateProgram();
  glAttachShader(Program, Vertex);
  glAttachShader(Program, Fragment);
  glLinkProgram(Program);
  glDeleteShader(Vertex);
  glDeleteShader(Fragment);
  GLint Linked = 0;
  glGetProgramiv(Program, GL_LINK_STATUS, &Linked);
  if (!Linked) ShowFatalError("The web player's shaders do not link");
  glUseProgram(Program);
  glUniform1i(glGetUniformLocation(Program, "Textures"), 0);
  glUniform1i(glGetUniformLocation(Program, "Mask"), 1);
  return Program;
}

TResources& CurrentResources() {
  if (Created) return Resources;
  Created = true;
  glGenVertexArrays(1, &Resources.VertexArray);
  glBindVertexArray(Resources.VertexArray);
  glGenBuffers(1, &Resources.VertexBuffer);
  glGenBuffers(1, &Resources.IndexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, Resources.VertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Resources.IndexBuffer);
  constexpr GLsizei Stride = sizeof(TClipVertex);
  for (GLuint Attribute = 0; Attribute < 4; ++Attribute) {
    glEnableVertexAttribArray(Attribute);
    glVertexAttribPointer(Attribute, Attribute < 3 ? 4 : 1, GL_FLOAT, GL_FALSE, Stride,
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(Attribute * sizeof(TVector4))));
  }
  glGenTextures(1, &Resources.Mask);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, Resources.Mask);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
  // Masks are one byte a pixel; every other upload is whole RGBA pixels.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  return Resources;
}

void UseProgram(TResources& Current, bool Flat, TFragmentMode Mode) {
  GLuint& Program = Current.Programs[Flat ? 1 : 0][static_cast<std::size_t>(Mode)];
  if (Program == 0) Program = LinkProgram(Flat, Mode);
  if (Current.CurrentProgram != Program) {
    glUseProgram(Program);
    Current.CurrentProgram = Program;
  }
}

// Draws indexed triangles whose vertices and indices fit one draw. Each draw's data replaces the
// buffers' whole contents: the browser then gives them new storage, where writing into storage
// that earlier draws of the frame still read would make it wait for those draws (in SwiftShader
// about 80 microseconds a write).
void DrawPart(std::span<const TClipVertex> Vertices, std::span<const std::uint32_t> Indices) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(Vertices.size_bytes()), Vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Indices.size_bytes()), Indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(Indices.size()), GL_UNSIGNED_INT, nullptr);
}

} // namespace

void DrawClipTriangles(std::span<const TClipVertex> Vertices, std::span<const std::uint32_t> Indices, bool Flat,
                       TFragmentMode Mode, const TTextureLayer& Texture) {
  if (Indices.empty()) return;
  const bool Textured = Mode == TFragmentMode::TextureModulate;
  const bool OtherTexture = Textured && (Pending.Texture.Array != Texture.Array || Pending.Texture.Sampler != Texture.Sampler);
  if (!Pending.Indices.empty() && (Pending.Flat != Flat || Pending.Mode != Mode || OtherTexture)) FlushDraws();
  // A batch stays within one draw's size; a single larger draw is split below.
  if (Pending.Vertices.size() + Vertices.size() > MostDrawVertices || Pending.Indices.size() + Indices.size() > MostDrawIndices)
    FlushDraws();
  Pending.Flat = Flat;
  Pending.Mode = Mode;
  Pending.Texture = Texture;
  const auto Base = static_cast<std::uint32_t>(Pending.Vertices.size());
  Pending.Vertices.insert(Pending.Vertices.end(), Vertices.begin(), Vertices.end());
  for (auto Vertex = Pending.Vertices.begin() + Base; Vertex != Pending.Vertices.end(); ++Vertex)
    Vertex->Layer = Texture.Layer;
  for (const std::uint32_t Index : Indices) Pending.Indices.push_back(Base + Index);
}

void FlushDraws() {
  if (Pending.Indices.empty()) return;
  TResources& Current = CurrentResources();
  UseProgram(Current, Pending.Flat, Pending.Mode);
  if (Pending.Mode == TFragmentMode::TextureModulate) BindForSampling(Pending.Texture);
  if (Pending.Vertices.size() <= MostDrawVertices && Pending.Indices.size() <= MostDrawIndices) {
    DrawPart(Pending.Vertices, Pending.Indices);
  } else {
    // One draw larger than that: its triangles one part at a time, each with its own corners.
    std::vector<TClipVertex> Corners;
    std::vector<std::uint32_t> Indices;
    constexpr std::size_t PartIndices = MostDrawVertices / 3 * 3;
    for (std::size_t First = 0; First < Pending.Indices.size(); First += PartIndices) {
      const std::size_t End = std::min(Pending.Indices.size(), First + PartIndices);
      Corners.clear();
      Indices.clear();
      for (std::size_t I = First; I < End; ++I) {
        Corners.push_back(Pending.Vertices[Pending.Indices[I]]);
        Indices.push_back(static_cast<std::uint32_t>(I - First));
      }
      DrawPart(Corners, Indices);
    }
  }
  Pending.Vertices.clear();
  Pending.Indices.clear();
}

void UploadMask(GLsizei Width, GLsizei Height, const std::uint8_t* Mask) {
  CurrentResources();
  // The mask stays bound to unit 1, which nothing else uses.
  glActiveTexture(GL_TEXTURE1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Width, Height, 0, GL_RED, GL_UNSIGNED_BYTE, Mask);
  glActiveTexture(GL_TEXTURE0);
}

} // namespace quor::webgl
