// The per-frame loops of the synthesizer, in 32-bit integer arithmetic that wraps.
//
// Everything that stays the same over a block (waveforms, hard sync, the second oscillator) picks
// one specialised oscillator loop before the block starts, so the loop itself decides nothing.
#include "audio/voice_render.h"

#include "audio/fixed_point.h"
#include "geometry/random.h"

#include <cmath>

namespace quor {
namespace {

// Oscillator 2's choice: off, or a waveform; anything but square and saw sounds as silence.
enum TOsc2Mode { Osc2Off, Osc2Square, Osc2Saw, Osc2Silent };

inline std::int32_t Square(std::int32_t Phase) { return Phase < 0 ? -32768 : 32768; }
inline std::int32_t Saw(std::int32_t Phase) { return Phase / 65536; }

// A noise sample: round(Random x 65,535) - 32,768.
inline std::int32_t NoiseSample() { return static_cast<std::int32_t>(std::nearbyint(double(Random()) * 65535.0)) - 32768; }

template <int Wave1, bool Sync, TOsc2Mode Osc2>
void RenderOscillators(TVoice& Voice, std::int32_t* Scratch, std::int32_t Frames) {
  std::int32_t P1 = Voice.Osc1Phase, P2 = Voice.Osc2Phase;
  const std::int32_t Step1 = Voice.Osc1PhaseStep, Step2 = Voice.Osc2PhaseStep;
  const std::int32_t VolumeFactor = Voice.VolumeFactor;
  std::int32_t Prev = P1;
  std::int32_t S = 0;
  for (std::int32_t I = 0; I < Frames; ++I) {
    if constexpr (Wave1 == WaveSquare) {
      S = Square(P1);
    } else if constexpr (Wave1 == WaveSaw) {
      S = Saw(P1);
    } else if constexpr (Wave1 == WaveNoise) {
      // A new value each time the phase passes zero; S holds its scaled value in between.
      if (P1 >= 0) {
        S = NoiseSample();
        P1 = WrapSub(P1, 1073741823);
      }
    }
    if constexpr (Sync) {
      if (Prev > 0 && P1 < 0) P2 = P1;
      Prev = P1;
    }
    P1 = WrapAdd(P1, Step1);
    if constexpr (Osc2 != Osc2Off) {
      if constexpr (Osc2 == Osc2Square) S = WrapAdd(S, Square(P2));
      if constexpr (Osc2 == Osc2Saw) S = WrapAdd(S, Saw(P2));
      P2 = WrapAdd(P2, Step2);
    }
    S = WrapMul(S, VolumeFactor) / 64;
    Scratch[I] = S;
  }
  Voice.Osc1Phase = P1;
  Voice.Osc2Phase = P2;
}

using TOscillatorLoop = void (*)(TVoice&, std::int32_t*, std::int32_t);

// Waveform 3 stands for every value beyond noise: S keeps its value.
template <int Wave1, bool Sync>
constexpr TOscillatorLoop LoopFor(TOsc2Mode Osc2) {
  switch (Osc2) {
  case Osc2Off: return &RenderOscillators<Wave1, Sync, Osc2Off>;
  case Osc2Square: return &RenderOscillators<Wave1, Sync, Osc2Square>;
  case Osc2Saw: return &RenderOscillators<Wave1, Sync, Osc2Saw>;
  default: return &RenderOscillators<Wave1, Sync, Osc2Silent>;
  }
}

template <int Wave1>
constexpr TOscillatorLoop LoopFor(bool Sync, TOsc2Mode Osc2) {
  return Sync ? LoopFor<Wave1, true>(Osc2) : LoopFor<Wave1, false>(Osc2);
}

TOscillatorLoop ChooseOscillatorLoop(const TVoice& Voice) {
  TOsc2Mode Osc2 = Osc2Off;
  if (Voice.UseOsc2) Osc2 = Voice.Osc2Waveform == WaveSquare ? Osc2Square : Voice.Osc2Waveform == WaveSaw ? Osc2Saw : Osc2Silent;
  const bool Sync = Voice.HardSync != 0;
  switch (Voice.Osc1Waveform) {
  case WaveSquare: return LoopFor<WaveSquare>(Sync, Osc2);
  case WaveSaw: return LoopFor<WaveSaw>(Sync, Osc2);
  case WaveNoise: return LoopFor<WaveNoise>(Sync, Osc2);
  default: return LoopFor<3>(Sync, Osc2);
  }
}

void RunFilter(TVoice& Voice, std::int32_t* Values, std::int32_t Frames) {
  const std::int32_t F = Voice.FilterCoefficient, B = Voice.FilterFeedback;
  std::int32_t S1 = Voice.FilterState1, S2 = Voice.FilterState2;
  for (std::int32_t I = 0; I < Frames; ++I) {
    const std::int32_t A = WrapMul(WrapSub(S1, S2), B) / 256;
    S1 = WrapAdd(S1, WrapMul(F, WrapSub(WrapAdd(A, Values[I]), S1)) / 256);
    S2 = WrapAdd(S2, WrapMul(WrapSub(S1, S2), F) / 256);
    Values[I] = S2;
  }
  Voice.FilterState1 = S1;
  Voice.FilterState2 = S2;
}

void Pan(const TVoice& Voice, const std::int32_t* Values, TMixFrame* Mix, std::int32_t Frames) {
  const std::int32_t LeftGain = Voice.LeftGain, RightGain = Voice.RightGain;
  for (std::int32_t I = 0; I < Frames; ++I) {
    const std::int32_t V = WrapMul(Values[I], 256);
    Mix[I].Left = WrapAdd(Mix[I].Left, WrapMul(V, LeftGain) / 64);
    Mix[I].Right = WrapAdd(Mix[I].Right, WrapMul(V, RightGain) / 64);
  }
}

} // namespace

void RenderVoice(TVoice& Voice, std::int32_t* Scratch, TMixFrame* Mix, std::int32_t Frames) {
  ChooseOscillatorLoop(Voice)(Voice, Scratch, Frames);
  if (Voice.UseFilter) RunFilter(Voice, Scratch, Frames);
  Pan(Voice, Scratch, Mix, Frames);
}

void RunDelay(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames) {
  std::int32_t Read = Delay.Read, Write = Delay.Write;
  for (std::int32_t I = 0; I < Frames; ++I) {
    const TMixFrame Echo = Delay.Buffer[Read];
    Mix[I].Left = WrapAdd(Echo.Left / 4, Mix[I].Left);
    Mix[I].Right = WrapAdd(Echo.Right / 4, Mix[I].Right);
    Delay.Buffer[Write] = Mix[I];
    if (++Read == TDelayLine::DelayFrames) Read = 0;
    if (++Write == TDelayLine::DelayFrames) Write = 0;
  }
  Delay.Read = Read;
  Delay.Write = Write;
}

} // namespace quor
