// RenderForSoundDevice: what the sound device plays: the synthesizer's mix as 16-bit stereo.
#pragma once

#include <cstdint>

namespace quor {

// The sound source the application hands to the platform's sound device. Renders Frames frames
// (at most one streaming ring's worth) holding SoundLock, so that notes start only between passes.
void RenderForSoundDevice(std::int16_t* Samples, std::int32_t Frames);

} // namespace quor
