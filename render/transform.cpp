// Transforms on the current OpenGL matrix.
#include "render/transform.h"

#include "math/quor_math.h"

#include <GL/gl.h>

namespace quor {

// Multiplies translation, rotation and scale onto the current matrix, so a vertex is scaled first
// and moved last. A rotation of 0.25 turns becomes 0.25 * 360 = 90 degrees for glRotatef.
void RotateTurns(const TVector3& Rotation) {
  constexpr float DegreesPerTurn = 360.0f;
  if (Rotation.X != 0.0f) glRotatef(Rotation.X * DegreesPerTurn, 1, 0, 0);
  if (Rotation.Y != 0.0f) glRotatef(Rotation.Y * DegreesPerTurn, 0, 1, 0);
  if (Rotation.Z != 0.0f) glRotatef(Rotation.Z * DegreesPerTurn, 0, 0, 1);
}

void ApplyTransform(const TVector3& Translate, const TVector3& Rotate, const TVector3& Scale) {
  glTranslatef(Translate.X, Translate.Y, Translate.Z);
  RotateTurns(Rotate);
  if (!VecIsOne(Scale)) glScalef(Scale.X, Scale.Y, Scale.Z);
}

} // namespace quor
