// The web player's fixed-function OpenGL, emulated over WebGL 2: what it covers, what it hands to
// WebGL unchanged, what it refuses, and how the build puts it under the engine.
//
// How the build selects it: cmake/web_player.cmake puts platform/web/gl_api/ first on the engine's
// include path, so the engine's <GL/gl.h> is gl_api/GL/gl.h. That file defines
// QUOR_WEBGL_ENGINE_NAMES and includes this header, whose last section then renames every entry
// point below (glEnable, glBegin, ...) onto quor::webgl. The layer's own sources include this
// header without the renames, so their gl* calls are WebGL's.
//
// Emulated (declared below): the state is kept on the CPU (fixed_function_state.h), vertices are
// transformed, lit and given texture coordinates on the CPU (vertex_pipeline.h), and WebGL draws
// the finished triangles with two small shaders (draw_resources.h).
// - Capabilities: the two lists below. The layer keeps the first itself; the second WebGL keeps
//   too, and the layer sends them on.
// - Matrices: the model-view, projection and texture stacks, 32 deep each; deeper pushes and
//   pops of the last matrix are ignored. glGetFloatv answers the three matrices and the raster
//   position; other names go to WebGL.
// - Lighting: light 0 with OpenGL's default parameters only (white, directional along -z in eye
//   space, viewer at infinity), the scene ambient colour, the front material (a back material is
//   accepted and unused: there is no two-sided lighting), colour material tracking ambient,
//   diffuse or both. Normals come from a normal array only (no glNormal*; the current normal is
//   +z) and are not normalised.
// - Texture coordinates: glTexCoord2f, a texture-coordinate array, generation of s and t in
//   sphere-map mode or eye-linear mode with the default planes (s = x, t = y in eye space), and
//   the texture matrix.
// - Colours: glColor*, or a colour array of floats (glColorPointer) for the array draws.
// - Drawing: glBegin/glEnd, glDrawElements (16-bit indices) and glDrawArrays, from float
//   arrays, with GL_TRIANGLES or GL_QUADS; flat and smooth shading; polygon mode GL_LINE as wide, non-antialiased lines;
//   glBitmap at the raster position with the pixel storage in force.
// - Attribute stacks: glPushAttrib of all attributes, or of the colour-buffer and scissor bits;
//   glPushClientAttrib of the pixel storage.
// - Display lists: compiled (GL_COMPILE only) as recorded calls and replayed, nested up to 64 deep.
// - Textures: the first level of two-dimensional RGBA textures from bytes or floats (stored as
//   8-bit), their filters and wrap modes, copies from the framebuffer into them, and deletion. The
//   images live as layers of WebGL array textures, one array for many images of one size
//   (texture_layers.h), each sampled as a texture of its own would be.
// - Pixels: glReadPixels of RGB or RGBA bytes.
// - The picture: an RGBA canvas, as the desktop window has 8 alpha bits (the saturate blend reads
//   them). The page composites it, premultiplied, over the canvas's black background, which shows
//   the colours as they are: opaque, as the desktop window shows them.
//
// Drawing is batched: the triangles of consecutive draws wait in one queue and become a single
// WebGL draw, until something changes the WebGL state they are drawn with (a capability, the
// blend function, depth, masks or viewport, to a value it does not have already; a texture in
// another array or with other parameters), changes a texture image, or reads or shows what they
// draw (a clear, a read-back, a framebuffer call, the end of a frame). Textures of one size and
// parameters are one array, so binding another of them does not split the queue.
// Each WebGL draw brings its vertices and indices as the buffers' whole new contents.
//
// Passed to WebGL unchanged, after the queued triangles are drawn (declared last below):
// glClear, glFlush, and the framebuffer and renderbuffer calls the platform hands out for the
// back-buffer reads. Passed straight
// through: glGetIntegerv, glGenTextures and the framebuffer and renderbuffer calls that draw
// nothing (generating, binding a renderbuffer, checking status).
//
// Refused with a fatal error that names what is missing ("The web player ..."): any other
// capability, primitive mode, matrix mode, material parameter, colour-material mode, light-model
// parameter, texture-generation mode or coordinate, client array, index or array type, pixel
// storage parameter, texture format, texture level or target, texture parameter, read-back format,
// attribute bits, or display-list mode, and a polygon mode for one face only.
#pragma once

#include <GLES3/gl3.h>

typedef double GLdouble;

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
#define GL_ALL_ATTRIB_BITS 0xFFFFFFFF
#define GL_CLIENT_PIXEL_STORE_BIT 0x00000001
#define GL_VERTEX_ARRAY 0x8074
#define GL_NORMAL_ARRAY 0x8075
#define GL_TEXTURE_COORD_ARRAY 0x8078
#define GL_COLOR_ARRAY 0x8076

// The capabilities the layer keeps itself: X(capability, flag in TAttributeState).
#define QUOR_WEBGL_LAYER_CAPABILITIES(X) \
  X(GL_LIGHTING, Lighting)               \
  X(GL_LIGHT0, Light0)                   \
  X(GL_COLOR_MATERIAL, ColorMaterial)    \
  X(GL_TEXTURE_2D, Texture2D)            \
  X(GL_TEXTURE_GEN_S, TextureGenS)       \
  X(GL_TEXTURE_GEN_T, TextureGenT)

// The capabilities WebGL keeps as well; the layer records them (for glPushAttrib) and sends them on.
#define QUOR_WEBGL_CONTEXT_CAPABILITIES(X) \
  X(GL_CULL_FACE, CullFace)                \
  X(GL_DEPTH_TEST, DepthTest)              \
  X(GL_BLEND, Blend)                       \
  X(GL_SCISSOR_TEST, ScissorTest)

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
void LoadMatrixf(const GLfloat* Matrix);
void PushMatrix();
void PopMatrix();
void Translatef(GLfloat X, GLfloat Y, GLfloat Z);
void Rotatef(GLfloat Degrees, GLfloat X, GLfloat Y, GLfloat Z);
void Scalef(GLfloat X, GLfloat Y, GLfloat Z);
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
void ColorPointer(GLint Size, GLenum Type, GLsizei Stride, const void* Pointer);
void DrawArrays(GLenum Mode, GLint First, GLsizei Count);

void LightModelfv(GLenum Name, const GLfloat* Values);
void ColorMaterial(GLenum Face, GLenum Mode);
void Materialfv(GLenum Face, GLenum Name, const GLfloat* Values);
void Materiali(GLenum Face, GLenum Name, GLint Value);
void TexGeni(GLenum Coordinate, GLenum Name, GLint Mode);

void TexImage2D(GLenum Target, GLint Level, GLint InternalFormat, GLsizei Width, GLsizei Height, GLint Border,
                GLenum Format, GLenum Type, const void* Pixels);
void BindTexture(GLenum Target, GLuint Texture);
void TexParameteri(GLenum Target, GLenum Name, GLint Value);
void DeleteTextures(GLsizei Count, const GLuint* Textures);
void CopyTexSubImage2D(GLenum Target, GLint Level, GLint OffsetX, GLint OffsetY, GLint X, GLint Y, GLsizei Width,
                       GLsizei Height);
void PixelStorei(GLenum Name, GLint Value);
void ReadBuffer(GLenum Buffer);
void ReadPixels(GLint X, GLint Y, GLsizei Width, GLsizei Height, GLenum Format, GLenum Type, void* Pixels);

void GetFloatv(GLenum Name, GLfloat* Values);

void PushAttrib(GLbitfield Mask);
void PopAttrib();
void PushClientAttrib(GLbitfield Mask);
void PopClientAttrib();

GLuint GenLists(GLsizei Range);
void DeleteLists(GLuint List, GLsizei Range);
void NewList(GLuint List, GLenum Mode);
void EndList();
void CallList(GLuint List);
void RasterPos2f(GLfloat X, GLfloat Y);
void Bitmap(GLsizei Width, GLsizei Height, GLfloat OriginX, GLfloat OriginY, GLfloat MoveX, GLfloat MoveY,
            const GLubyte* Bits);

void Clear(GLbitfield Buffers);
void Flush();
void BindFramebuffer(GLenum Target, GLuint Framebuffer);
void DeleteFramebuffers(GLsizei Count, const GLuint* Framebuffers);
void FramebufferRenderbuffer(GLenum Target, GLenum Attachment, GLenum RenderbufferTarget, GLuint Renderbuffer);
void BlitFramebuffer(GLint SourceX0, GLint SourceY0, GLint SourceX1, GLint SourceY1, GLint X0, GLint Y0, GLint X1,
                     GLint Y1, GLbitfield Buffers, GLenum Filter);
void RenderbufferStorage(GLenum Target, GLenum Format, GLsizei Width, GLsizei Height);
void DeleteRenderbuffers(GLsizei Count, const GLuint* Renderbuffers);

// Draws the queued triangles: the platform's end of a frame.
void FlushDraws();

} // namespace quor::webgl

#ifdef QUOR_WEBGL_ENGINE_NAMES
#define glEnable ::quor::webgl::Enable
#define glDisable ::quor::webgl::Disable
#define glShadeModel ::quor::webgl::ShadeModel
#define glPolygonMode ::quor::webgl::PolygonMode
#define glLineWidth ::quor::webgl::LineWidth
#define glBlendFunc ::quor::webgl::BlendFunc
#define glDepthFunc ::quor::webgl::DepthFunc
#define glDepthMask ::quor::webgl::DepthMask
#define glColorMask ::quor::webgl::ColorMask
#define glClearColor ::quor::webgl::ClearColor
#define glViewport ::quor::webgl::Viewport
#define glMatrixMode ::quor::webgl::MatrixMode
#define glLoadIdentity ::quor::webgl::LoadIdentity
#define glLoadMatrixf ::quor::webgl::LoadMatrixf
#define glPushMatrix ::quor::webgl::PushMatrix
#define glPopMatrix ::quor::webgl::PopMatrix
#define glTranslatef ::quor::webgl::Translatef
#define glRotatef ::quor::webgl::Rotatef
#define glScalef ::quor::webgl::Scalef
#define glOrtho ::quor::webgl::Ortho
#define glFrustum ::quor::webgl::Frustum
#define glColor3f ::quor::webgl::Color3f
#define glColor4f ::quor::webgl::Color4f
#define glColor3fv ::quor::webgl::Color3fv
#define glColor4fv ::quor::webgl::Color4fv
#define glTexCoord2f ::quor::webgl::TexCoord2f
#define glVertex2f ::quor::webgl::Vertex2f
#define glVertex3f ::quor::webgl::Vertex3f
#define glBegin ::quor::webgl::Begin
#define glEnd ::quor::webgl::End
#define glEnableClientState ::quor::webgl::EnableClientState
#define glDisableClientState ::quor::webgl::DisableClientState
#define glVertexPointer ::quor::webgl::VertexPointer
#define glNormalPointer ::quor::webgl::NormalPointer
#define glTexCoordPointer ::quor::webgl::TexCoordPointer
#define glDrawElements ::quor::webgl::DrawElements
#define glColorPointer ::quor::webgl::ColorPointer
#define glDrawArrays ::quor::webgl::DrawArrays
#define glLightModelfv ::quor::webgl::LightModelfv
#define glColorMaterial ::quor::webgl::ColorMaterial
#define glMaterialfv ::quor::webgl::Materialfv
#define glMateriali ::quor::webgl::Materiali
#define glTexGeni ::quor::webgl::TexGeni
#define glTexImage2D ::quor::webgl::TexImage2D
#define glBindTexture ::quor::webgl::BindTexture
#define glPixelStorei ::quor::webgl::PixelStorei
#define glReadBuffer ::quor::webgl::ReadBuffer
#define glReadPixels ::quor::webgl::ReadPixels
#define glGetFloatv ::quor::webgl::GetFloatv
#define glPushAttrib ::quor::webgl::PushAttrib
#define glPopAttrib ::quor::webgl::PopAttrib
#define glPushClientAttrib ::quor::webgl::PushClientAttrib
#define glPopClientAttrib ::quor::webgl::PopClientAttrib
#define glGenLists ::quor::webgl::GenLists
#define glDeleteLists ::quor::webgl::DeleteLists
#define glNewList ::quor::webgl::NewList
#define glEndList ::quor::webgl::EndList
#define glCallList ::quor::webgl::CallList
#define glRasterPos2f ::quor::webgl::RasterPos2f
#define glBitmap ::quor::webgl::Bitmap
#define glClear ::quor::webgl::Clear
#define glFlush ::quor::webgl::Flush
#define glTexParameteri ::quor::webgl::TexParameteri
#define glDeleteTextures ::quor::webgl::DeleteTextures
#define glCopyTexSubImage2D ::quor::webgl::CopyTexSubImage2D
#endif
