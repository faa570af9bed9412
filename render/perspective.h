// The perspective projection of the render pass.
#pragma once

namespace quor {

// Multiplies the current matrix by the symmetric frustum of a vertical field of view in
// degrees and an aspect ratio (width / height).
void SetPerspective(double FieldOfViewY, double Aspect, double Near, double Far);

} // namespace quor
