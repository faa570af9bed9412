// Matrix arithmetic for the web player's fixed-function layer.
#include "platform/web/gl/matrix4.h"

#include <cmath>

namespace quor::webgl {

// Builds and combines the matrices that the entry points multiply onto their stacks. Element (row,
// column) of a TMatrix4 lies at column * 4 + row, so a translation sits in elements 12 to 14, and
// vectors are columns multiplied from the right. The 3 x 3 normal matrix is the exception:
// NormalMatrix writes it row by row and TransformNormal reads it that way. The functions keep no
// state and return new values, so a result may be assigned over one of its own arguments.
TMatrix4 IdentityMatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// The product applies Right to a vector first and Left second.
TMatrix4 Multiply(const TMatrix4& Left, const TMatrix4& Right) {
  TMatrix4 Product{};
  for (int Column = 0; Column < 4; ++Column)
    for (int Row = 0; Row < 4; ++Row) {
      float Sum = 0;
      for (int K = 0; K < 4; ++K) Sum += Left[K * 4 + Row] * Right[Column * 4 + K];
      Product[Column * 4 + Row] = Sum;
    }
  return Product;
}

TVector4 Transform(const TMatrix4& Matrix, const TVector4& Vector) {
  TVector4 Result{};
  for (int Row = 0; Row < 4; ++Row)
    Result[Row] = Matrix[Row] * Vector[0] + Matrix[4 + Row] * Vector[1] + Matrix[8 + Row] * Vector[2] +
                  Matrix[12 + Row] * Vector[3];
  return Result;
}

TMatrix4 TranslationMatrix(float X, float Y, float Z) {
  TMatrix4 Matrix = IdentityMatrix();
  Matrix[12] = X;
  Matrix[13] = Y;
  Matrix[14] = Z;
  return Matrix;
}

TMatrix4 ScalingMatrix(float X, float Y, float Z) { return {X, 0, 0, 0, 0, Y, 0, 0, 0, 0, Z, 0, 0, 0, 0, 1}; }

TMatrix4 RotationMatrix(float Degrees, float X, float Y, float Z) {
  const float Length = std::sqrt(X * X + Y * Y + Z * Z);
  // An axis of zero length has no direction, and dividing by it would fill the matrix with NaN.
  if (Length == 0) return IdentityMatrix();
  X /= Length;
  Y /= Length;
  Z /= Length;
  const float Radians = Degrees * static_cast<float>(M_PI / 180.0);
  const float C = std::cos(Radians);
  const float S = std::sin(Radians);
  const float D = 1 - C;
  // Each row of this listing is one column of the matrix. For 90 degrees about z, C is 0 and S is
  // 1, so the first column is (0, 1, 0) and the x axis turns onto the y axis.
  return {X * X * D + C,     Y * X * D + Z * S, X * Z * D - Y * S, 0,
          X * Y * D - Z * S, Y * Y * D + C,     Y * Z * D + X * S, 0,
          X * Z * D + Y * S, Y * Z * D - X * S, Z * Z * D + C,     0,
          0,                 0,                 0,                 1};
}

// Maps the box to -1..1 on each axis. With Left 0 and Right 800 the scale is 0.0025 and the offset
// -1, so x = 0 gives -1 and x = 800 gives 1.
TMatrix4 OrthographicMatrix(double Left, double Right, double Bottom, double Top, double Near, double Far) {
  TMatrix4 Matrix = IdentityMatrix();
  Matrix[0] = static_cast<float>(2 / (Right - Left));
  Matrix[5] = static_cast<float>(2 / (Top - Bottom));
  // Negative because the viewer looks along -z: z = -Near maps to -1 and z = -Far to 1.
  Matrix[10] = static_cast<float>(-2 / (Far - Near));
  Matrix[12] = static_cast<float>(-(Right + Left) / (Right - Left));
  Matrix[13] = static_cast<float>(-(Top + Bottom) / (Top - Bottom));
  Matrix[14] = static_cast<float>(-(Far + Near) / (Far - Near));
  return Matrix;
}

TMatrix4 FrustumMatrix(double Left, double Right, double Bottom, double Top, double Near, double Far) {
  // Starts from zeros, not the identity, since element 15 must be 0 for w to depend on z alone.
  TMatrix4 Matrix{};
  Matrix[0] = static_cast<float>(2 * Near / (Right - Left));
  Matrix[5] = static_cast<float>(2 * Near / (Top - Bottom));
  Matrix[8] = static_cast<float>((Right + Left) / (Right - Left));
  Matrix[9] = static_cast<float>((Top + Bottom) / (Top - Bottom));
  Matrix[10] = static_cast<float>(-(Far + Near) / (Far - Near));
  // Makes w equal to -z, so the later division by w shrinks distant points. With Near 1 and Far 3,
  // elements 10 and 14 are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
  Matrix[11] = -1;
  Matrix[14] = static_cast<float>(-2 * Far * Near / (Far - Near));
  return Matrix;
}

// Plain multiplication would tilt normals under uneven scaling. A scale of (2, 1, 1) gives the
// diagonal (0.5, 1, 1), which keeps them perpendicular to the surface but not at unit length.
std::array<float, 9> NormalMatrix(const TMatrix4& M) {
  // Upper-left 3 x 3, row-major for the cofactor arithmetic.
  const float A = M[0], B = M[4], C = M[8];
  const float D = M[1], E = M[5], F = M[9];
  const float G = M[2], H = M[6], I = M[10];
  const float CofactorA = E * I - F * H, CofactorB = F * G - D * I, CofactorC = D * H - E * G;
  // Expansion along the first row, which reuses the cofactors needed for the result.
  const float Determinant = A * CofactorA + B * CofactorB + C * CofactorC;
  if (Determinant == 0) return {};
  const float Inverse = 1 / Determinant;
  // The inverse transpose is the cofactor matrix over the determinant (row-major here).
  return {CofactorA * Inverse, CofactorB * Inverse, CofactorC * Inverse,
          (C * H - B * I) * Inverse, (A * I - C * G) * Inverse, (B * G - A * H) * Inverse,
          (B * F - C * E) * Inverse, (C * D - A * F) * Inverse, (A * E - B * D) * Inverse};
}

// Expects the row-major layout of NormalMatrix; a column-major matrix would be applied transposed.
TVector3 TransformNormal(const std::array<float, 9>& Matrix, const TVector3& Normal) {
  return {Matrix[0] * Normal[0] + Matrix[1] * Normal[1] + Matrix[2] * Normal[2],
          Matrix[3] * Normal[0] + Matrix[4] * Normal[1] + Matrix[5] * Normal[2],
          Matrix[6] * Normal[0] + Matrix[7] * Normal[1] + Matrix[8] * Normal[2]};
}

} // namespace quor::webgl
