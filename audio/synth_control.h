// The synthesizer's control rate: envelopes, LFOs, modulation routes and the values derived from them.
#pragma once

#include "audio/synth_voice.h"

namespace quor {

constexpr std::int32_t SampleRate = 22050;
// The control period: 441 frames, 0.02 s.
constexpr std::int32_t TickFrames = 441;
constexpr float TickSeconds = 0.02f;

// One step of Dt seconds for a voice of length Length that has sounded for Elapsed seconds.
void StepEnvelope(TEnvelope& Envelope, float Length, float Elapsed, float Dt);
// Noise and random-step LFOs draw from the program's shared random generator.
void StepLfo(TLfo& Lfo, float Dt);

// Records each active route's Base from the current value of its target, as a note starts.
void RecordModulationBases(TVoice& Voice);
// Steps the voice's active envelopes, then its active LFOs, then applies the active routes in
// order, each from its own Base. GlobalLfos are the two LFOs that every voice can read.
void ControlUpdate(TVoice& Voice, float Dt, const TLfo (&GlobalLfos)[2]);
// Gains, phase steps and filter coefficients from the voice's current parameters.
void UpdateDerivedValues(TVoice& Voice);

} // namespace quor
