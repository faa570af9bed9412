// Simplex noise with the bit-manipulation corner hash; cells are found by truncation, not flooring.
#include "math/noise.h"

#include "math/int32_arithmetic.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace quor {
namespace {

constexpr std::int32_t NoiseHashTable[8] = {0x15, 0x38, 0x32, 0x2C, 0x0D, 0x13, 0x07, 0x2A};

std::int32_t HashBit(std::int32_t A, std::int32_t B, std::int32_t C, int N) {
  // Logical shifts of the two's-complement bits: negative cells hash by their low bits.
  const auto Bit = [N](std::int32_t Value) { return (static_cast<std::uint32_t>(Value) >> N) & 1u; };
  return NoiseHashTable[Bit(A) * 4 + Bit(B) * 2 + Bit(C)];
}

// The corner hash, bit by bit: one table entry for each of the low eight bits of the cell's coordinates.
std::int32_t Hash(std::int32_t I, std::int32_t J, std::int32_t K) {
  return HashBit(I, J, K, 0) + HashBit(J, K, I, 1) + HashBit(K, I, J, 2) + HashBit(I, J, K, 3) +
         HashBit(J, K, I, 4) + HashBit(K, I, J, 5) + HashBit(I, J, K, 6) + HashBit(J, K, I, 7);
}

// The hash looked up in two steps, by the low and the high four bits of the three coordinates: twelve
// bits of index each. Made when the program starts, so that the tables take no room in the program.
class THashTables {
public:
  THashTables() {
    for (std::int32_t Index = 0; Index < Entries; ++Index) {
      const std::int32_t I = Index & 15, J = (Index >> 4) & 15, K = Index >> 8;
      // Bits the other half leaves at 0 each add the table's first entry.
      Low[Index] = static_cast<std::int16_t>(Hash(I, J, K));
      High[Index] = static_cast<std::int16_t>(Hash(I << 4, J << 4, K << 4) - 8 * NoiseHashTable[0]);
    }
  }
  std::int32_t Of(std::int32_t I, std::int32_t J, std::int32_t K) const {
    const auto U = [](std::int32_t Value) { return static_cast<std::uint32_t>(Value); };
    const std::uint32_t LowIndex = (U(I) & 15) | (U(J) & 15) << 4 | (U(K) & 15) << 8;
    const std::uint32_t HighIndex = (U(I) >> 4 & 15) | (U(J) & 0xF0) | (U(K) & 0xF0) << 4;
    return Low[LowIndex] + High[HighIndex];
  }

private:
  static constexpr std::int32_t Entries = 1 << 12;
  // On the heap: as arrays in a static object, the Windows player's compiler stores their 16 KB
  // of zeros in the program file.
  std::vector<std::int16_t> Low = std::vector<std::int16_t>(Entries);
  std::vector<std::int16_t> High = std::vector<std::int16_t>(Entries);
};
const THashTables HashTables;

// One simplex evaluation: the cell, the position inside it and the corner offset that each
// corner advances along one axis.
class TSimplex {
public:
  TSimplex(std::int32_t I, std::int32_t J, std::int32_t K, float U, float V, float W)
      : Cell{I, J, K}, Position{U, V, W} {}

  float Corner(int Axis) {
    // The offsets' sum divided by 6, rounded to a float, for the sums 0 to 3.
    static constexpr float Shift[4] = {0.0f, static_cast<float>(1 / 6.0), static_cast<float>(2 / 6.0),
                                       static_cast<float>(3 / 6.0)};
    const float S = Shift[Offset[0] + Offset[1] + Offset[2]];
    const float P = static_cast<float>((double(Position[0]) - Offset[0]) + S);
    const float Q = static_cast<float>((double(Position[1]) - Offset[1]) + S);
    const float R = static_cast<float>((double(Position[2]) - Offset[2]) + S);
    float F = static_cast<float>(0.6 - double(P) * P - double(Q) * Q - double(R) * R);
    const std::int32_t I = WrapAdd(Cell[0], Offset[0]), J = WrapAdd(Cell[1], Offset[1]), K = WrapAdd(Cell[2], Offset[2]);
    ++Offset[Axis];
    if (F < 0.0f) return 0.0f;
    const std::int32_t H = HashTables.Of(I, J, K);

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
