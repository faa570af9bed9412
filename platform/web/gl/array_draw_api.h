// The fixed-function layer's entry points for drawing straight from the client arrays in order,
// with a colour per vertex: glColorPointer (floats only) and glDrawArrays (GL_TRIANGLES or GL_QUADS).
#pragma once

#include <GLES3/gl3.h>

#define GL_COLOR_ARRAY 0x8076

namespace quor::webgl {

void ColorPointer(GLint Size, GLenum Type, GLsizei Stride, const void* Pointer);
void DrawArrays(GLenum Mode, GLint First, GLsizei Count);

} // namespace quor::webgl
