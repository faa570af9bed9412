// SetPerspective on glFrustum.
#include "render/perspective.h"

#include <GL/gl.h>

#include <cmath>
#include <numbers>

namespace quor {

void SetPerspective(double FieldOfViewY, double Aspect, double Near, double Far) {
  // The angle passes through a 32-bit float before the tangent: projections depend on that rounding.
  const float HalfAngle = static_cast<float>(FieldOfViewY * std::numbers::pi / 360.0);
  const double YMax = Near * std::tan(static_cast<double>(HalfAngle));
  const double XMax = YMax * Aspect;
  glFrustum(-XMax, XMax, -YMax, YMax, Near, Far);
}

} // namespace quor
