// The fixed-function OpenGL entry points the web player implements over WebGL 2, and the
// constants of OpenGL 1.x that WebGL lacks.
#pragma once

#include <GLES3/gl3.h>

// Declares the OpenGL 1.x calls under their names without the gl prefix, inside a namespace, so
// they stand beside the real gl functions of the GLES header. The matrix, pixel storage and raster
// calls do not carry their context as arguments: they read and change one shared state, so their
// order matters. MatrixMode picks the stack that later matrix calls change, PixelStorei shapes
// later Bitmap and ReadPixels calls, and RasterPos2f fixes where Bitmap draws. GLdouble stays
// outside the namespace like the other GL types.
typedef double GLdouble;

// The values are the standard OpenGL ones, so code written against desktop headers passes the same
// numbers.
#define GL_QUADS 0x0007
#define GL_COMPILE 0x1300
#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701
#define GL_TEXTURE 0x1702
#define GL_LINE 0x1B01
#define GL_FILL 0x1B02
#define GL_FLAT 0x1D00
#define GL_SMOOTH 0x1D01
#define GL_LIGHTING 0x0B50
#define GL_LIGHT0 0x4000
#define GL_COLOR_MATERIAL 0x0B57
#define GL_LIGHT_MODEL_AMBIENT 0x0B53
#define GL_AMBIENT 0x1200
#define GL_DIFFUSE 0x1201
#define GL_SPECULAR 0x1202
#define GL_EMISSION 0x1600
#define GL_SHININESS 0x1601
#define GL_AMBIENT_AND_DIFFUSE 0x1602
#define GL_MODELVIEW_MATRIX 0x0BA6
#define GL_PROJECTION_MATRIX 0x0BA7
#define GL_TEXTURE_MATRIX 0x0BA8
#define GL_CURRENT_RASTER_POSITION 0x0B07
#define GL_UNPACK_LSB_FIRST 0x0CF1
#define GL_TEXTURE_GEN_S 0x0C60
#define GL_TEXTURE_GEN_T 0x0C61
#define GL_TEXTURE_GEN_MODE 0x2500
#define GL_SPHERE_MAP 0x2402
#define GL_EYE_LINEAR 0x2400
#define GL_S 0x2000
#define GL_T 0x2001
#define GL_SCISSOR_BIT 0x00080000
// The low twenty bits, which include GL_SCISSOR_BIT (bit 19).
#define GL_ALL_ATTRIB_BITS 0x000FFFFF
#define GL_CLIENT_PIXEL_STORE_BIT 0x00000001
#define GL_VERTEX_ARRAY 0x8074
#define GL_NORMAL_ARRAY 0x8075
#define GL_TEXTURE_COORD_ARRAY 0x8078

namespace quor::webgl {

void Enable(GLenum Capability);
void Disable(GLenum Capability);
void ShadeModel(GLenum Mode);
void PolygonMode(GLenum Face, GLenum Mode);
void LineWidth(GLfloat Width);
void BlendFunc(GLenum Source, GLenum Destination);
void DepthFunc(GLenum Function);
void DepthMask(GLboolean Flag);
void ColorMask(GLboolean Red, GLboolean Green, GLboolean Blue, GLboolean Alpha);
void ClearColor(GLfloat Red, GLfloat Green, GLfloat Blue, GLfloat Alpha);
void Viewport(GLint X, GLint Y, GLsizei Width, GLsizei Height);

void MatrixMode(GLenum Mode);
void LoadIdentity();
// Reads sixteen floats in column-major order and copies them during the call, so the caller may
// reuse the array afterwards.
void LoadMatrixf(const GLfloat* Matrix);
void PushMatrix();
void PopMatrix();
void Translatef(GLfloat X, GLfloat Y, GLfloat Z);
void Rotatef(GLfloat Degrees, GLfloat X, GLfloat Y, GLfloat Z);
void Scalef(GLfloat X, GLfloat Y, GLfloat Z);
// Left and Right, Bottom and Top, and Near and Far must differ in pairs, since each difference is
// a divisor. The same holds for Frustum.
void Ortho(GLdouble Left, GLdouble Right, GLdouble Bottom, GLdouble Top, GLdouble Near, GLdouble Far);
void Frustum(GLdouble Left, GLdouble Right, GLdouble Bottom, GLdouble Top, GLdouble Near, GLdouble Far);

void Color3f(GLfloat Red, GLfloat Green, GLfloat Blue);
void Color4f(GLfloat Red, GLfloat Green, GLfloat Blue, GLfloat Alpha);
void Color3fv(const GLfloat* Color);
void Color4fv(const GLfloat* Color);
void TexCoord2f(GLfloat S, GLfloat T);
void Vertex2f(GLfloat X, GLfloat Y);
void Vertex3f(GLfloat X, GLfloat Y, GLfloat Z);
void Begin(GLenum Mode);
void End();

void EnableClientState(GLenum Array);
void DisableClientState(GLenum Array);
void VertexPointer(GLint Size, GLenum Type, GLsizei Stride, const void* Pointer);
void NormalPointer(GLenum Type, GLsizei Stride, const void* Pointer);
void TexCoordPointer(GLint Size, GLenum Type, GLsizei Stride, const void* Pointer);
void DrawElements(GLenum Mode, GLsizei Count, GLenum Type, const void* Indices);

void LightModelfv(GLenum Name, const GLfloat* Values);
void ColorMaterial(GLenum Face, GLenum Mode);
void Materialfv(GLenum Face, GLenum Name, const GLfloat* Values);
void Materiali(GLenum Face, GLenum Name, GLint Value);
void TexGeni(GLenum Coordinate, GLenum Name, GLint Mode);

// Pixels must be tightly packed RGBA, as floats or unsigned bytes; null gives the texture a size
// without supplying an image.
void TexImage2D(GLenum Target, GLint Level, GLint InternalFormat, GLsizei Width, GLsizei Height, GLint Border,
                GLenum Format, GLenum Type, const void* Pixels);
void BindTexture(GLenum Target, GLuint Texture);
void PixelStorei(GLenum Name, GLint Value);
void ReadBuffer(GLenum Buffer);
// Pixels needs room for padded rows: three RGB pixels take 9 bytes, but 12 under a pack alignment
// of 4.
void ReadPixels(GLint X, GLint Y, GLsizei Width, GLsizei Height, GLenum Format, GLenum Type, void* Pixels);

void GetFloatv(GLenum Name, GLfloat* Values);

void PushAttrib(GLbitfield Mask);
void PopAttrib();
// Accepts GL_CLIENT_PIXEL_STORE_BIT alone as its mask.
void PushClientAttrib(GLbitfield Mask);
void PopClientAttrib();

GLuint GenLists(GLsizei Range);
void DeleteLists(GLuint List, GLsizei Range);
void NewList(GLuint List, GLenum Mode);
void EndList();
void CallList(GLuint List);
void RasterPos2f(GLfloat X, GLfloat Y);
// Moves the raster position by MoveX and MoveY after drawing, so successive calls can lay out a
// line of text. Null Bits moves it without drawing.
void Bitmap(GLsizei Width, GLsizei Height, GLfloat OriginX, GLfloat OriginY, GLfloat MoveX, GLfloat MoveY,
            const GLubyte* Bits);

} // namespace quor::webgl
