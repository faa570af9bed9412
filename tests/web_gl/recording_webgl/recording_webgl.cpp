// The recording WebGL: each entry point the web GL layer calls, keeping what a context would.
#include "tests/web_gl/recording_webgl/recording_webgl.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

namespace quor::test {

// Gives WebGL's entry points bodies that write to a single record instead of driving a GPU. State
// calls overwrite fields and buffer calls keep the bytes; glDrawElements brings them together,
// reading the indices, fetching each corner's attributes and storing a draw with the viewport and
// bindings of that moment. Many calls also add a line to the log, which keeps their order. Shader
// and program calls only hand out names and report success. The record is made on first use and
// nothing here resets it, so whoever compares draws or log lines must clear the old ones first.
TRecordedWebGL& RecordedWebGL() {
  static TRecordedWebGL WebGL;
  return WebGL;
}

namespace {

// Targets other than the element array share the ArrayBuffer binding. Looking up a name not yet in
// the map adds an empty buffer, and the reference stays good when others are added later.
std::vector<std::uint8_t>& BoundBuffer(GLenum Target) {
  TRecordedWebGL& WebGL = RecordedWebGL();
  return WebGL.Buffers[Target == GL_ELEMENT_ARRAY_BUFFER ? WebGL.ElementBuffer : WebGL.ArrayBuffer];
}

// Reads one vertex's attribute as floats. Components the attribute does not supply keep 0, 0, 0,
// 1, as in OpenGL: a Size of 2 holding (0.5, 0.25) gives (0.5, 0.25, 0, 1).
std::array<float, 4> AttributeOf(const TRecordedWebGL::TAttribute& Attribute, std::size_t Vertex) {
  std::array<float, 4> Value{0, 0, 0, 1};
  if (!Attribute.Enabled) return Value;
  const std::vector<std::uint8_t>& Data = RecordedWebGL().Buffers[Attribute.Buffer];
  // A stride of 0 means tightly packed: with Size 3 it becomes 12 bytes, so vertex 2 starts 24
  // bytes after the offset.
  const std::size_t Stride =
      Attribute.Stride != 0 ? static_cast<std::size_t>(Attribute.Stride) : sizeof(float) * static_cast<std::size_t>(Attribute.Size);
  const std::size_t Start = Attribute.Offset + Vertex * Stride;
  // A component that would run past the buffer's end keeps its default. In a 20-byte buffer of
  // packed triples, vertex 1 starts at 12, so x and y fit and z, which would end at 24, stays 0.
  for (std::size_t I = 0; I < static_cast<std::size_t>(Attribute.Size); ++I)
    if (Start + (I + 1) * sizeof(float) <= Data.size()) std::memcpy(&Value[I], &Data[Start + I * sizeof(float)], sizeof(float));
  return Value;
}

// Copies the values out at the time of the draw, since the layer may refill its buffers before a
// test looks at the result.
void RecordCorners(const std::vector<std::size_t>& Vertices) {
  TRecordedWebGL& WebGL = RecordedWebGL();
  TRecordedDraw Draw{{}, WebGL.Viewport, WebGL.BoundArray, WebGL.BoundSampler};
  for (const std::size_t Vertex : Vertices)
    Draw.Corners.push_back({AttributeOf(WebGL.Attributes[0], Vertex), AttributeOf(WebGL.Attributes[1], Vertex),
                            AttributeOf(WebGL.Attributes[2], Vertex), AttributeOf(WebGL.Attributes[3], Vertex)[0]});
  WebGL.Draws.push_back(std::move(Draw));
}

} // namespace
} // namespace quor::test

using quor::test::RecordedWebGL;

namespace {

// Values are logged in decimal: enabling GL_BLEND, 0x0BE2, gives "enable 3042".
void Note(const char* What, unsigned Value) { RecordedWebGL().Log.push_back(std::string(What) + " " + std::to_string(Value)); }

} // namespace

extern "C" {

void glEnable(GLenum Capability) {
  // Enabling twice leaves the set as it was but logs two lines, so a redundant call shows in the
  // log only.
  RecordedWebGL().Enabled.insert(Capability);
  Note("enable", Capability);
}
void glDisable(GLenum Capability) {
  RecordedWebGL().Enabled.erase(Capability);
  Note("disable", Capability);
}
void glBlendFunc(GLenum Source, GLenum Destination) {
  // The line carries the source factor alone; the destination has to be read from the state.
  Note("blend", Source);
  RecordedWebGL().BlendSource = Source;
  RecordedWebGL().BlendDestination = Destination;
}
void glDepthFunc(GLenum Function) { RecordedWebGL().DepthFunction = Function; }
void glDepthMask(GLboolean Flag) { RecordedWebGL().DepthWrite = Flag != GL_FALSE; }
void glColorMask(GLboolean Red, GLboolean Green, GLboolean Blue, GLboolean Alpha) {
  // Packs the four flags into one number, red highest: all but alpha gives 8 + 4 + 2 = 14.
  Note("color mask", (Red ? 8u : 0u) | (Green ? 4u : 0u) | (Blue ? 2u : 0u) | (Alpha ? 1u : 0u));
  RecordedWebGL().ColorWrite = {Red != GL_FALSE, Green != GL_FALSE, Blue != GL_FALSE, Alpha != GL_FALSE};
}
void glClearColor(GLfloat Red, GLfloat Green, GLfloat Blue, GLfloat Alpha) {
  RecordedWebGL().ClearColor = {Red, Green, Blue, Alpha};
}
void glViewport(GLint X, GLint Y, GLsizei Width, GLsizei Height) { RecordedWebGL().Viewport = {X, Y, Width, Height}; }
void glBindTexture(GLenum Target, GLuint Texture) {
  // Array textures return early so that they leave BoundTexture alone. A bind on another unit is
  // logged but not kept.
  if (Target == GL_TEXTURE_2D_ARRAY) {
    // Only unit 0 samples arrays.
    if (RecordedWebGL().ActiveUnit == 0) RecordedWebGL().BoundArray = Texture;
    Note("bind array", Texture);
    return;
  }
  RecordedWebGL().BoundTexture = Texture;
  Note("bind texture", Texture);
}
void glActiveTexture(GLenum Unit) { RecordedWebGL().ActiveUnit = Unit - GL_TEXTURE0; }
void glGenSamplers(GLsizei Count, GLuint* Names) {
  // All kinds of object draw from one counter, so a name is unique across kinds. It starts at 1,
  // which leaves 0 to mean no object.
  for (GLsizei I = 0; I < Count; ++I) Names[I] = RecordedWebGL().NextName++;
}
void glSamplerParameteri(GLuint, GLenum Name, GLint) { Note("sampler parameter", Name); }
// The unit is ignored: a draw records the sampler bound last, which is unit 0's as long as no
// other unit gets one.
void glBindSampler(GLuint, GLuint Sampler) {
  RecordedWebGL().BoundSampler = Sampler;
  Note("bind sampler", Sampler);
}

GLuint glCreateShader(GLenum) { return RecordedWebGL().NextName++; }
void glShaderSource(GLuint, GLsizei, const GLchar* const*, const GLint*) {}
void glCompileShader(GLuint) {}
// Answers GL_TRUE to every query, so a check of the compile status passes though nothing was
// compiled.
void glGetShaderiv(GLuint, GLenum, GLint* Value) { *Value = GL_TRUE; }
void glGetShaderInfoLog(GLuint, GLsizei, GLsizei*, GLchar* Log) { Log[0] = 0; }
void glDeleteShader(GLuint) {}
GLuint glCreateProgram() { return RecordedWebGL().NextName++; }
void glAttachShader(GLuint, GLuint) {}
void glLinkProgram(GLuint) {}
void glGetProgramiv(GLuint, GLenum, GLint* Value) { *Value = GL_TRUE; }
// 0 is a valid location; -1 would mean that the uniform was not found.
GLint glGetUniformLocation(GLuint, const GLchar*) { return 0; }
void glUseProgram(GLuint) {}
void glUniform1i(GLint, GLint) {}

void glGenVertexArrays(GLsizei Count, GLuint* Names) {
  for (GLsizei I = 0; I < Count; ++I) Names[I] = RecordedWebGL().NextName++;
}
// Attributes and the element buffer binding belong to the whole record here, so changing the
// vertex array does not switch them.
void glBindVertexArray(GLuint) {}
void glGenBuffers(GLsizei Count, GLuint* Names) {
  for (GLsizei I = 0; I < Count; ++I) Names[I] = RecordedWebGL().NextName++;
}
void glBindBuffer(GLenum Target, GLuint Buffer) {
  (Target == GL_ELEMENT_ARRAY_BUFFER ? RecordedWebGL().ElementBuffer : RecordedWebGL().ArrayBuffer) = Buffer;
}
void glBufferData(GLenum Target, GLsizeiptr Size, const void* Data, GLenum) {
  std::vector<std::uint8_t>& Buffer = quor::test::BoundBuffer(Target);
  // Replaces the old contents and size; null data leaves zeroed storage of the new size.
  Buffer.assign(static_cast<std::size_t>(Size), 0);
  if (Data) std::memcpy(Buffer.data(), Data, Buffer.size());
}
void glBufferSubData(GLenum Target, GLintptr Offset, GLsizeiptr Size, const void* Data) {
  std::vector<std::uint8_t>& Buffer = quor::test::BoundBuffer(Target);
  const auto End = static_cast<std::size_t>(Offset + Size);
  // Grows the buffer where a context would raise an error: 32 bytes written at offset 48 of a
  // 64-byte buffer make it 80 bytes long.
  if (Buffer.size() < End) Buffer.resize(End);
  std::memcpy(Buffer.data() + Offset, Data, static_cast<std::size_t>(Size));
}
void glEnableVertexAttribArray(GLuint Index) { RecordedWebGL().Attributes.at(Index).Enabled = true; }
// Offset is a byte offset passed as a pointer. The type is not kept, because AttributeOf reads
// floats only. An index above 3 throws.
void glVertexAttribPointer(GLuint Index, GLint Size, GLenum, GLboolean, GLsizei Stride, const void* Offset) {
  quor::test::TRecordedWebGL::TAttribute& Attribute = RecordedWebGL().Attributes.at(Index);
  Attribute.Size = Size;
  Attribute.Stride = Stride;
  Attribute.Offset = reinterpret_cast<std::uintptr_t>(Offset);
  // The buffer is fixed at this call, as in OpenGL, so it must be bound beforehand and later binds
  // do not move the attribute.
  Attribute.Buffer = RecordedWebGL().ArrayBuffer;
}

void glDrawElements(GLenum Mode, GLsizei Count, GLenum Type, const void* Offset) {
  // Other modes leave neither a draw nor a log line.
  if (Mode != GL_TRIANGLES) return;
  const std::vector<std::uint8_t>& Elements = quor::test::BoundBuffer(GL_ELEMENT_ARRAY_BUFFER);
  // Types other than GL_UNSIGNED_INT are read as 16-bit.
  const std::size_t Size = Type == GL_UNSIGNED_INT ? 4 : 2;
  std::vector<std::size_t> Vertices;
  for (GLsizei I = 0; I < Count; ++I) {
    // Offset counts bytes, not indices: index 3 of a 16-bit draw at offset 12 lies at 12 + 3 * 2 =
    // 18.
    const std::size_t At = reinterpret_cast<std::uintptr_t>(Offset) + static_cast<std::size_t>(I) * Size;
    std::uint32_t Index32 = 0;
    std::uint16_t Index16 = 0;
    std::memcpy(Size == 4 ? static_cast<void*>(&Index32) : static_cast<void*>(&Index16), &Elements.at(At), Size);
    Vertices.push_back(Size == 4 ? Index32 : Index16);
  }
  // Shared vertices are repeated, so a quad indexed 0, 1, 2, 0, 2, 3 records six corners.
  quor::test::RecordCorners(Vertices);
  Note("draw", static_cast<unsigned>(Count));
}

void glGenTextures(GLsizei Count, GLuint* Names) {
  for (GLsizei I = 0; I < Count; ++I) Names[I] = RecordedWebGL().NextName++;
}
void glTexParameteri(GLenum, GLenum Name, GLint) { Note("texture parameter", Name); }
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {}
void glPixelStorei(GLenum, GLint) {}
void glReadPixels(GLint, GLint, GLsizei Width, GLsizei Height, GLenum, GLenum, void* Pixels) {
  Note("read", 0);
  // Clears four bytes a pixel whatever the format, so a 2 x 3 read needs room for 24 bytes.
  std::memset(Pixels, 0, static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) * 4);
}
// Writes the first value only, even for a parameter that has several.
void glGetFloatv(GLenum, GLfloat* Values) { Values[0] = 0; }
void glClear(GLbitfield Buffers) { Note("clear", Buffers); }
void glFlush() { Note("flush", 0); }
void glDeleteTextures(GLsizei, const GLuint*) { Note("delete textures", 0); }
void glTexImage3D(GLenum, GLint, GLint, GLsizei, GLsizei, GLsizei Depth, GLint, GLenum, GLenum, const void*) {
  Note("array of", static_cast<unsigned>(Depth));
}
// Logs which layer was written; the pixels are not kept.
void glTexSubImage3D(GLenum, GLint, GLint, GLint, GLint Layer, GLsizei, GLsizei, GLsizei, GLenum, GLenum, const void*) {
  Note("upload to layer", static_cast<unsigned>(Layer));
}
void glCopyTexSubImage3D(GLenum, GLint, GLint, GLint, GLint Layer, GLint, GLint, GLsizei, GLsizei) {
  Note("copy to layer", static_cast<unsigned>(Layer));
}
void glBindFramebuffer(GLenum, GLuint Framebuffer) { Note("bind framebuffer", Framebuffer); }
void glDeleteFramebuffers(GLsizei, const GLuint*) { Note("delete framebuffers", 0); }
void glFramebufferRenderbuffer(GLenum, GLenum, GLenum, GLuint) { Note("attach", 0); }
void glBlitFramebuffer(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum) { Note("blit", 0); }
void glRenderbufferStorage(GLenum, GLenum, GLsizei, GLsizei) { Note("storage", 0); }
void glDeleteRenderbuffers(GLsizei, const GLuint*) { Note("delete renderbuffers", 0); }

} // extern "C"
