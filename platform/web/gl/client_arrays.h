// The client arrays of the fixed-function layer: pointing them, and reading a vertex out of them.
#pragma once

#include "platform/web/gl/fixed_function_state.h"
#include "platform/web/gl/vertex_pipeline.h"

#include <cstddef>

namespace quor::webgl {

// Points Array at Pointer (floats only: any other type is fatal).
void SetArray(TClientArray& Array, GLint Size, GLenum Type, GLsizei Stride, const void* Pointer);
// Vertex Index of the enabled arrays (position, colour, normal, texture coordinates), with the
// current attributes where an array is off.
TInputVertex ArrayVertex(const TFixedFunctionState& State, std::size_t Index);

} // namespace quor::webgl
