// The noise with every corner's hash taken bit by bit and every choice a branch.
#include "tests/math/noise_reference.h"

#include "math/int32_arithmetic.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace quor::test {
namespace {

// Computes simplex noise for one point: ReferenceNoise3 finds the point's cell, walks four of its
// corners and adds up what Corner returns for each. Corner fades with distance and takes its
// direction from a hash that HashBit builds out of single bits of the cell's coordinates. Where a
// value is rounded to float is part of the result, since the outcome is compared bit for bit.
constexpr std::int32_t HashTable[8] = {0x15, 0x38, 0x32, 0x2C, 0x0D, 0x13, 0x07, 0x2A};

// Bit N of A, B and C forms the table index with A highest: bits 1, 0, 1 read entry 5.
std::int32_t HashBit(std::int32_t A, std::int32_t B, std::int32_t C, int N) {
  const auto Bit = [N](std::int32_t Value) { return (static_cast<std::uint32_t>(Value) >> N) & 1u; };
  return HashTable[Bit(A) * 4 + Bit(B) * 2 + Bit(C)];
}

// The corner at Offset from the cell; Position is the point's place in the cell.
float Corner(const std::int32_t (&Cell)[3], const float (&Position)[3], const std::int32_t (&Offset)[3]) {
  const float S = static_cast<float>((Offset[0] + Offset[1] + Offset[2]) / 6.0);
  float P = static_cast<float>((double(Position[0]) - Offset[0]) + S);
  float Q = static_cast<float>((double(Position[1]) - Offset[1]) + S);
  float R = static_cast<float>((double(Position[2]) - Offset[2]) + S);
  float F = static_cast<float>(0.6 - double(P) * P - double(Q) * Q - double(R) * R);
  if (F < 0.0f) return 0.0f;
  // A plain signed sum could overflow at the int32 limit, which is undefined in C++.
  const std::int32_t I = WrapAdd(Cell[0], Offset[0]), J = WrapAdd(Cell[1], Offset[1]), K = WrapAdd(Cell[2], Offset[2]);
  std::int32_t H = 0;
  // The coordinates change places from bit to bit. Just their low eight bits count, so the hash
  // repeats every 256 cells.
  for (int N = 0; N < 8; ++N)
    H += N % 3 == 0 ? HashBit(I, J, K, N) : N % 3 == 1 ? HashBit(J, K, I, N) : HashBit(K, I, J, N);
  const int B5 = (H >> 5) & 1, B4 = (H >> 4) & 1, B3 = (H >> 3) & 1, B2 = (H >> 2) & 1;
  const int Bs = H & 3;
  // 2 turns (P, Q, R) into (Q, R, P), 1 leaves it alone, and 0 and 3 give (R, P, Q).
  if (Bs == 2) {
    std::swap(P, Q);
    std::swap(Q, R);
  } else if (Bs != 1) {
    std::swap(P, R);
    std::swap(Q, R);
  }
  if (B3 == B5) P = -P;
  if (B4 == B5) Q = -Q;
  if (B5 != (B4 ^ B3)) R = -R;
  F = F * F;
  double Sum;
  if (Bs == 0)
    Sum = double(Q) + R;
  else
    Sum = B2 == 0 ? Q : R;
  return static_cast<float>(8.0 * F * F * (P + Sum));
}

} // namespace

float ReferenceNoise3(float X, float Y, float Z) {
  const float Skew = static_cast<float>((double(X) + Y + Z) * (1.0 / 3.0));
  // Truncation goes toward zero: for (-0.5, 0.25, 0.125) the skewed X is about -0.54 and lands in
  // cell 0, not -1.
  const std::int32_t Cell[3] = {TruncToInt32(double(X) + Skew), TruncToInt32(double(Y) + Skew),
                                TruncToInt32(double(Z) + Skew)};
  const float Unskew = static_cast<float>((double(Cell[0]) + Cell[1] + Cell[2]) * (1.0 / 6.0));
  const float Position[3] = {static_cast<float>((double(X) - Cell[0]) + Unskew),
                             static_cast<float>((double(Y) - Cell[1]) + Unskew),
                             static_cast<float>((double(Z) - Cell[2]) + Unskew)};
  const float U = Position[0], V = Position[1], W = Position[2];
  // With NaN, Hi and Lo could both come out as 2, making the middle axis 3 - 2 - 2 = -1, outside
  // Offset.
  if (std::isnan(U) || std::isnan(V) || std::isnan(W)) return std::numeric_limits<float>::quiet_NaN();
  // The corners step from the cell's origin along the largest, the middle and the smallest axis.
  const int Hi = U >= W ? (U >= V ? 0 : 1) : (V >= W ? 1 : 2);
  // Strict here where Hi uses >=, so ties still give different axes: three equal values yield Hi 0
  // and Lo 2.
  const int Lo = U < W ? (U < V ? 0 : 1) : (V < W ? 1 : 2);
  std::int32_t Offset[3] = {0, 0, 0};
  double Sum = Corner(Cell, Position, Offset);
  for (const int Axis : {Hi, 3 - Hi - Lo, Lo}) {
    ++Offset[Axis];
    Sum += Corner(Cell, Position, Offset);
  }
  return static_cast<float>(Sum);
}

} // namespace quor::test
