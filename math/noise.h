// Simplex noise in three dimensions (and its z = 0 slice), with fixed 32-bit roundings.
#pragma once

namespace quor {

// Noise at (X, Y, Z); 0 at the origin.
float Noise3(float X, float Y, float Z);
// Noise3(X, Y, 0), bit for bit.
float Noise2(float X, float Y);

} // namespace quor
