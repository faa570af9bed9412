// Simplex noise with the bit-manipulation corner hash; cells are found by truncation, not flooring.
#include "math/noise.h"

#include "math/int32_arithmetic.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quor {
namespace {

constexpr std::int32_t NoiseHashTable[8] = {0x15, 0x38, 0x32, 0x2C, 0x0D, 0x13, 0x07, 0x2A};

std::int32_t HashBit(std::int32_t A, std::int32_t B, std::int32_t C, int N) {
  // Logical shifts of the two's-complement bits: negative cells hash by their low bits.
  const auto Bit = [N](std::int32_t Value) { return (static_cast<std::uint32_t>(Value) >> N) & 1u; };
  return NoiseHashTable[Bit(A) * 4 + Bit(B) * 2 + Bit(C)];
}

std::int32_t Hash(std::int32_t I, std::int32_t J, std::int32_t K) {
  return HashBit(I, J, K, 0) + HashBit(J, K, I, 1) + HashBit(K, I, J, 2) + HashBit(I, J, K, 3) +
         HashBit(J, K, I, 4) + HashBit(K, I, J, 5) + HashBit(I, J, K, 6) + HashBit(J, K, I, 7);
}

// One simplex evaluation: the cell, the position inside it and the corner offset that each
// corner advances along one axis.
class TSimplex {
public:
  TSimplex(std::int32_t I, std::int32_t J, std::int32_t K, float U, float V, float W)
      : Cell{I, J, K}, Position{U, V, W} {}

  float Corner(int Axis) {
    const float S = static_cast<float>((Offset[0] + Offset[1] + Offset[2]) / 6.0);
    const float P = static_cast<float>((double(Position[0]) - Offset[0]) + S);
    const float Q = static_cast<float>((double(Position[1]) - Offset[1]) + S);
    const float R = static_cast<float>((double(Position[2]) - Offset[2]) + S);
    float F = static_cast<float>(0.6 - double(P) * P - double(Q) * Q - double(R) * R);
    const std::int32_t H = Hash(WrapAdd(Cell[0], Offset[0]), WrapAdd(Cell[1], Offset[1]), WrapAdd(Cell[2], Offset[2]));
    ++Offset[Axis];
    if (F < 0.0f) return 0.0f;

    const int B5 = (H >> 5) & 1, B4 = (H >> 4) & 1, B3 = (H >> 3) & 1, B2 = (H >> 2) & 1;
    const int Bs = H & 3;
    std::array<float, 3> Pick = Bs == 1 ? std::array{P, Q, R} : Bs == 2 ? std::array{Q, R, P} : std::array{R, P, Q};
    if (B3 == B5) Pick[0] = -Pick[0];
    if (B4 == B5) Pick[1] = -Pick[1];
    if (B5 != (B4 ^ B3)) Pick[2] = -Pick[2];
    F = F * F;
    const double Sum = Bs == 0 ? double(Pick[1]) + Pick[2] : (B2 == 0 ? Pick[1] : Pick[2]);
    return static_cast<float>(8.0 * F * F * (Pick[0] + Sum));
  }

private:
  std::int32_t Cell[3];
  float Position[3];
  std::int32_t Offset[3] = {0, 0, 0};
};

} // namespace

float Noise3(float X, float Y, float Z) {
  const float Skew = static_cast<float>((double(X) + Y + Z) * (1.0 / 3.0));
  const std::int32_t I = TruncToInt32(double(X) + Skew);
  const std::int32_t J = TruncToInt32(double(Y) + Skew);
  const std::int32_t K = TruncToInt32(double(Z) + Skew);
  const float Unskew = static_cast<float>((double(I) + J + K) * (1.0 / 6.0));
  const float U = static_cast<float>((double(X) - I) + Unskew);
  const float V = static_cast<float>((double(Y) - J) + Unskew);
  const float W = static_cast<float>((double(Z) - K) + Unskew);
  // Every comparison with NaN is false, so the corner choices below could both pick the last axis
  // and leave no middle one; NaN in gives NaN out.
  if (std::isnan(U) || std::isnan(V) || std::isnan(W)) return std::numeric_limits<float>::quiet_NaN();

  int Hi, Lo;
  if (U >= W)
    Hi = U >= V ? 0 : 1;
  else
    Hi = V >= W ? 1 : 2;
  if (U < W)
    Lo = U < V ? 0 : 1;
  else
    Lo = V < W ? 1 : 2;

  TSimplex Simplex(I, J, K, U, V, W);
  const float First = Simplex.Corner(Hi);
  const float Second = Simplex.Corner(3 - Hi - Lo);
  const float Third = Simplex.Corner(Lo);
  const float Fourth = Simplex.Corner(0);
  return static_cast<float>(double(First) + Second + Third + Fourth);
}

float Noise2(float X, float Y) { return Noise3(X, Y, 0.0f); }

} // namespace quor
