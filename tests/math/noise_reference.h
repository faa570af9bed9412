// Noise computed the plain way, step by step as the noise is defined, for the test that holds the
// engine's faster form to it bit for bit.
#pragma once

namespace quor::test {

float ReferenceNoise3(float X, float Y, float Z);

} // namespace quor::test
