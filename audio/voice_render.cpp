// The per-frame loops of the synthesizer, in 32-bit integer arithmetic that wraps.
//
// Everything that stays the same over a block (waveforms, hard sync, the second oscillator) picks
// one specialised oscillator loop before the block starts, so the loop itself decides nothing.
#include "audio/voice_render.h"

#include "audio/fixed_point.h"
#include "geometry/random.h"

#include <algorithm>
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
void OscillatorLoop(TVoice& Voice, std::int32_t* Scratch, std::int32_t Frames) {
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
  case Osc2Off: return &OscillatorLoop<Wave1, Sync, Osc2Off>;
  case Osc2Square: return &OscillatorLoop<Wave1, Sync, Osc2Square>;
  case Osc2Saw: return &OscillatorLoop<Wave1, Sync, Osc2Saw>;
  default: return &OscillatorLoop<Wave1, Sync, Osc2Silent>;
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

// N filters side by side, each value panned into its voice's mix as it leaves the filter; the
// chains are independent, so the processor overlaps them.
template <int N>
void FilterGroup(TVoice* const* Voices, const std::int32_t* const* Values, TMixFrame* const* Mixes, std::int32_t Frames) {
  std::int32_t F[N], B[N], S1[N], S2[N], LeftGain[N], RightGain[N];
  for (int K = 0; K < N; ++K) {
    F[K] = Voices[K]->FilterCoefficient;
    B[K] = Voices[K]->FilterFeedback;
    S1[K] = Voices[K]->FilterState1;
    S2[K] = Voices[K]->FilterState2;
    LeftGain[K] = Voices[K]->LeftGain;
    RightGain[K] = Voices[K]->RightGain;
  }
  for (std::int32_t I = 0; I < Frames; ++I) {
    for (int K = 0; K < N; ++K) {
      const std::int32_t A = WrapMul(WrapSub(S1[K], S2[K]), B[K]) / 256;
      S1[K] = WrapAdd(S1[K], WrapMul(F[K], WrapSub(WrapAdd(A, Values[K][I]), S1[K])) / 256);
      S2[K] = WrapAdd(S2[K], WrapMul(WrapSub(S1[K], S2[K]), F[K]) / 256);
      const std::int32_t V = WrapMul(S2[K], 256);
      Mixes[K][I].Left = WrapAdd(Mixes[K][I].Left, WrapMul(V, LeftGain[K]) / 64);
      Mixes[K][I].Right = WrapAdd(Mixes[K][I].Right, WrapMul(V, RightGain[K]) / 64);
    }
  }
  for (int K = 0; K < N; ++K) {
    Voices[K]->FilterState1 = S1[K];
    Voices[K]->FilterState2 = S2[K];
  }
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

void RenderOscillators(TVoice& Voice, std::int32_t* Values, std::int32_t Frames) {
  ChooseOscillatorLoop(Voice)(Voice, Values, Frames);
}

void FilterAndPan(TVoice* const* Voices, const std::int32_t* const* Values, TMixFrame* const* Mixes, std::int32_t Count,
                  std::int32_t Frames) {
  TVoice* Filtered[4];
  const std::int32_t* Rows[4];
  TMixFrame* Into[4];
  std::int32_t Grouped = 0;
  const auto Flush = [&] {
    switch (Grouped) {
    case 1: FilterGroup<1>(Filtered, Rows, Into, Frames); break;
    case 2: FilterGroup<2>(Filtered, Rows, Into, Frames); break;
    case 3: FilterGroup<3>(Filtered, Rows, Into, Frames); break;
    case 4: FilterGroup<4>(Filtered, Rows, Into, Frames); break;
    default: break;
    }
    Grouped = 0;
  };
  for (std::int32_t K = 0; K < Count; ++K) {
    if (!Voices[K]->UseFilter) {
      Pan(*Voices[K], Values[K], Mixes[K], Frames);
      continue;
    }
    Filtered[Grouped] = Voices[K];
    Rows[Grouped] = Values[K];
    Into[Grouped++] = Mixes[K];
    if (Grouped == 4) Flush();
  }
  Flush();
}

void RenderVoice(TVoice& Voice, std::int32_t* Scratch, TMixFrame* Mix, std::int32_t Frames) {
  TVoice* const Voices[1] = {&Voice};
  const std::int32_t* const Values[1] = {Scratch};
  TMixFrame* const Mixes[1] = {Mix};
  RenderOscillators(Voice, Scratch, Frames);
  FilterAndPan(Voices, Values, Mixes, 1, Frames);
}

void RunDelay(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames) {
  TMixFrame* const Line = Delay.Buffer;
  std::int32_t Read = Delay.Read, Write = Delay.Write;
  // In stretches where neither position wraps, so the loop itself tests nothing. The write may
  // be a few frames ahead of the read: the frames go strictly in order.
  for (std::int32_t Done = 0; Done < Frames;) {
    const std::int32_t Stretch =
        std::min({Frames - Done, TDelayLine::DelayFrames - Read, TDelayLine::DelayFrames - Write});
    const TMixFrame* Echo = Line + Read;
    TMixFrame* Into = Line + Write;
    TMixFrame* Out = Mix + Done;
    for (std::int32_t I = 0; I < Stretch; ++I) {
      // Kept in registers: reading back the two halves just stored would stall the processor.
      const TMixFrame Sum = {WrapAdd(Echo[I].Left / 4, Out[I].Left), WrapAdd(Echo[I].Right / 4, Out[I].Right)};
      Out[I] = Sum;
      Into[I] = Sum;
    }
    Done += Stretch;
    Read += Stretch;
    Write += Stretch;
    if (Read == TDelayLine::DelayFrames) Read = 0;
    if (Write == TDelayLine::DelayFrames) Write = 0;
  }
  Delay.Read = Read;
  Delay.Write = Write;
}

} // namespace quor
