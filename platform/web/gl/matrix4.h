// Column-major 4 x 4 matrices and the fixed-function matrix operations on them.
#pragma once

#include <array>

namespace quor::webgl {

using TVector4 = std::array<float, 4>;
using TVector3 = std::array<float, 3>;
using TMatrix4 = std::array<float, 16>;  // column-major, as OpenGL loads and reports matrices

TMatrix4 IdentityMatrix();
TMatrix4 Multiply(const TMatrix4& Left, const TMatrix4& Right);
TVector4 Transform(const TMatrix4& Matrix, const TVector4& Vector);
TMatrix4 TranslationMatrix(float X, float Y, float Z);
TMatrix4 ScalingMatrix(float X, float Y, float Z);
TMatrix4 RotationMatrix(float Degrees, float X, float Y, float Z);
TMatrix4 OrthographicMatrix(double Left, double Right, double Bottom, double Top, double Near, double Far);
TMatrix4 FrustumMatrix(double Left, double Right, double Bottom, double Top, double Near, double Far);

// The inverse transpose of the upper-left 3 x 3 part, which carries normals into eye space.
// A singular matrix gives zeros (normals vanish, as they do in the desktop drivers).
std::array<float, 9> NormalMatrix(const TMatrix4& ModelView);
TVector3 TransformNormal(const std::array<float, 9>& Matrix, const TVector3& Normal);

} // namespace quor::webgl
