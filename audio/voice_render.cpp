// The per-frame loops of the synthesizer, in 32-bit integer arithmetic that wraps.
//
// Everything that stays the same over a block (waveforms, hard sync, the second oscillator) picks
// one specialised oscillator loop before the block starts, so the loop itself decides nothing.
#include "audio/voice_render.h"

#include "math/int32_arithmetic.h"
#include "math/random.h"
#include "platform/processor_features.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace quor {
namespace {

// Oscillator 2's choice: off, or a waveform; anything but square and saw sounds as silence.
enum TOsc2Mode { Osc2Off, Osc2Square, Osc2Saw, Osc2Silent };

inline std::int32_t Square(std::int32_t Phase) { return Phase < 0 ? -32768 : 32768; }
inline std::int32_t Saw(std::int32_t Phase) { return Phase / 65536; }

// A noise sample: round(Random x 65,535) - 32,768.
inline std::int32_t NoiseSample() { return static_cast<std::int32_t>(std::nearbyint(double(Random()) * 65535.0)) - 32768; }

// Lanes of 32 bits, one voice (or frame) each, 4 or 8 to a vector; unsigned, so sums and products wrap.
template <int Lanes>
struct TLanes;
template <>
struct TLanes<4> {
  typedef std::uint32_t Vector __attribute__((vector_size(16)));
  typedef std::int32_t Signed __attribute__((vector_size(16)));
};
template <>
struct TLanes<8> {
  typedef std::uint32_t Vector __attribute__((vector_size(32)));
  typedef std::int32_t Signed __attribute__((vector_size(32)));
};
// Divides each lane by 2^Bits, truncated towards zero as integer division is. Vectors go by
// reference and everything here is inlined, so the 8-lane form exists only in code compiled for it.
template <int Bits, int Lanes>
[[gnu::always_inline]] inline void DivideByPowerOfTwo(typename TLanes<Lanes>::Vector& X) {
  using TVector = typename TLanes<Lanes>::Vector;
  using TSigned = typename TLanes<Lanes>::Signed;
  const TVector Bias = __builtin_convertvector(__builtin_convertvector(X, TSigned) >> 31, TVector) >> (32 - Bits);
  X = __builtin_convertvector(__builtin_convertvector(X + Bias, TSigned) >> Bits, TVector);
}

// Adds the square or saw of each lane's phase to Sum.
template <int Wave, int Lanes>
[[gnu::always_inline]] inline void AddWave(typename TLanes<Lanes>::Vector& Sum, const typename TLanes<Lanes>::Vector& Phase) {
  using TVector = typename TLanes<Lanes>::Vector;
  using TSigned = typename TLanes<Lanes>::Signed;
  if constexpr (Wave == WaveSquare) {
    Sum += (__builtin_convertvector(__builtin_convertvector(Phase, TSigned) >> 31, TVector) | 1u) * 32768u;
  } else {
    TVector Quotient = Phase;
    DivideByPowerOfTwo<16, Lanes>(Quotient);
    Sum += Quotient;
  }
}

// A frame without a restart of its own takes an earlier frame's.
template <int Lanes>
[[gnu::always_inline]] inline void LookBack(typename TLanes<Lanes>::Vector& Latest, typename TLanes<Lanes>::Signed& Restart,
                                            const typename TLanes<Lanes>::Vector& Earlier,
                                            const typename TLanes<Lanes>::Signed& EarlierRestart) {
  Latest = Restart ? Latest : Earlier;
  Restart |= EarlierRestart;
}

// The first frames of Scratch, as many as there are whole runs of eight, of a square or saw
// oscillator 1 from phase P1 on (Prev the phase before it, P2 oscillator 2's), computed eight at a
// time: the phases are sums of steps, and a restart by hard sync only means oscillator 2 counts on
// from the latest restart's phase instead. Returns the frames done; the phases move on.
template <int Wave1, bool Sync, TOsc2Mode Osc2, int Lanes>
[[gnu::always_inline]] inline std::int32_t OscillatorRuns(std::int32_t& P1, std::int32_t& P2, std::int32_t& Prev,
                                                          std::int32_t Step1, std::int32_t Step2,
                                                          std::int32_t VolumeFactor, std::int32_t* Scratch,
                                                          std::int32_t Frames) {
  static_assert(Lanes == 8, "the look-back goes over eight frames");
  using TVector = typename TLanes<Lanes>::Vector;
  using TSigned = typename TLanes<Lanes>::Signed;
  if (Frames < Lanes) return 0;
  const TVector Frame = {0, 1, 2, 3, 4, 5, 6, 7};
  const TVector Steps1 = Frame * static_cast<std::uint32_t>(Step1), Steps2 = Frame * static_cast<std::uint32_t>(Step2);
  const TVector Run1 = TVector{} + static_cast<std::uint32_t>(Step1) * 8u;
  const TVector Run2 = TVector{} + static_cast<std::uint32_t>(Step2) * 8u;
  TVector Phase1 = static_cast<std::uint32_t>(P1) + Steps1;
  TVector Phase2 = static_cast<std::uint32_t>(P2) + Steps2;
  TVector Before1 = TVector{} + static_cast<std::uint32_t>(Prev);  // the previous run's phases
  std::int32_t I = 0;
  for (; I + Lanes <= Frames; I += Lanes) {
    TVector S = {};
    AddWave<Wave1, Lanes>(S, Phase1);
    if constexpr (Osc2 != Osc2Off) {
      if constexpr (Sync) {
        // Where oscillator 1 passed from positive to negative; Latest is the phase oscillator 2
        // would have had at the run's start to reach that frame's phase 1 there.
        const TVector Before = __builtin_shufflevector(Phase1, Before1, 15, 0, 1, 2, 3, 4, 5, 6);
        TSigned Restart = (__builtin_convertvector(Before, TSigned) > 0) & (__builtin_convertvector(Phase1, TSigned) < 0);
        TVector Latest = Phase1 - Steps2;
        // Each frame takes the restart nearest before it, looking back 1, 2, then 4 frames.
        const TVector None = {};
        const TSigned NoRestart = {};
        LookBack<Lanes>(Latest, Restart, __builtin_shufflevector(Latest, None, 8, 0, 1, 2, 3, 4, 5, 6),
                        __builtin_shufflevector(Restart, NoRestart, 8, 0, 1, 2, 3, 4, 5, 6));
        LookBack<Lanes>(Latest, Restart, __builtin_shufflevector(Latest, None, 8, 8, 0, 1, 2, 3, 4, 5),
                        __builtin_shufflevector(Restart, NoRestart, 8, 8, 0, 1, 2, 3, 4, 5));
        LookBack<Lanes>(Latest, Restart, __builtin_shufflevector(Latest, None, 8, 8, 8, 8, 0, 1, 2, 3),
                        __builtin_shufflevector(Restart, NoRestart, 8, 8, 8, 8, 0, 1, 2, 3));
        Phase2 = Restart ? Latest + Steps2 : Phase2;
      }
      if constexpr (Osc2 == Osc2Square) AddWave<WaveSquare, Lanes>(S, Phase2);
      if constexpr (Osc2 == Osc2Saw) AddWave<WaveSaw, Lanes>(S, Phase2);
      // After a restart the phases are no longer one sum of steps from the first.
      if constexpr (Sync)
        Phase2 = __builtin_shufflevector(Phase2, Phase2, 7, 7, 7, 7, 7, 7, 7, 7) + static_cast<std::uint32_t>(Step2) + Steps2;
      else
        Phase2 += Run2;
    }
    S *= static_cast<std::uint32_t>(VolumeFactor);
    DivideByPowerOfTwo<6, Lanes>(S);
    std::memcpy(Scratch + I, &S, sizeof S);
    Before1 = Phase1;
    Phase1 += Run1;
  }
  P1 = static_cast<std::int32_t>(Phase1[0]);
  if constexpr (Osc2 != Osc2Off) P2 = static_cast<std::int32_t>(Phase2[0]);
  Prev = static_cast<std::int32_t>(Before1[Lanes - 1]);
  return I;
}

// Square and saw go in runs of frames (noise draws in order, a waveform beyond noise keeps a sum
// from frame to frame, and hard sync without oscillator 2 only moves its phase).
template <int Wave1, bool Sync, TOsc2Mode Osc2>
constexpr bool Runs = (Wave1 == WaveSquare || Wave1 == WaveSaw) && (Osc2 != Osc2Off || !Sync);

// Lanes above 1: runs of that many frames where they can.
template <int Wave1, bool Sync, TOsc2Mode Osc2, int Lanes>
[[gnu::always_inline]] inline void OscillatorLoop(TVoice& Voice, std::int32_t* Scratch, std::int32_t Frames) {
  std::int32_t P1 = Voice.Osc1Phase, P2 = Voice.Osc2Phase;
  const std::int32_t Step1 = Voice.Osc1PhaseStep, Step2 = Voice.Osc2PhaseStep;
  const std::int32_t VolumeFactor = Voice.VolumeFactor;
  std::int32_t Prev = P1;
  std::int32_t S = 0;
  std::int32_t I = 0;
  if constexpr (Lanes > 1 && Runs<Wave1, Sync, Osc2>)
    I = OscillatorRuns<Wave1, Sync, Osc2, Lanes>(P1, P2, Prev, Step1, Step2, VolumeFactor, Scratch, Frames);
  for (; I < Frames; ++I) {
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

template <int Wave1, bool Sync, TOsc2Mode Osc2>
void PlainOscillators(TVoice& Voice, std::int32_t* Scratch, std::int32_t Frames) {
  OscillatorLoop<Wave1, Sync, Osc2, 1>(Voice, Scratch, Frames);
}

#if defined(__x86_64__) || defined(__i386__)
// Read once; every choice of a kernel follows it.
const bool UseAvx2 = ProcessorHasAvx2();

template <int Wave1, bool Sync, TOsc2Mode Osc2>
[[gnu::target("avx2")]] void Avx2Oscillators(TVoice& Voice, std::int32_t* Scratch, std::int32_t Frames) {
  OscillatorLoop<Wave1, Sync, Osc2, 8>(Voice, Scratch, Frames);
}
#endif

template <int Wave1, bool Sync, TOsc2Mode Osc2>
TOscillatorLoop Oscillators() {
#if defined(__x86_64__) || defined(__i386__)
  if constexpr (Runs<Wave1, Sync, Osc2>)
    if (UseAvx2) return &Avx2Oscillators<Wave1, Sync, Osc2>;
#endif
  return &PlainOscillators<Wave1, Sync, Osc2>;
}

// Waveform 3 stands for every value beyond noise: S keeps its value.
template <int Wave1, bool Sync>
TOscillatorLoop LoopFor(TOsc2Mode Osc2) {
  switch (Osc2) {
  case Osc2Off: return Oscillators<Wave1, Sync, Osc2Off>();
  case Osc2Square: return Oscillators<Wave1, Sync, Osc2Square>();
  case Osc2Saw: return Oscillators<Wave1, Sync, Osc2Saw>();
  default: return Oscillators<Wave1, Sync, Osc2Silent>();
  }
}

template <int Wave1>
TOscillatorLoop LoopFor(bool Sync, TOsc2Mode Osc2) {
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

// Vectors side by side in one pass: each filter is a long chain of dependent steps, and
// independent chains let the processor overlap them.
constexpr int VectorsPerGroup = 2;

// One vector of filters: coefficients, memories and gains, a voice to a lane.
template <int Lanes>
struct TFilterLanes {
  typename TLanes<Lanes>::Vector F, B, S1, S2, LeftGain, RightGain;
};

// One step of a vector of filters: the lanes' inputs in, their outputs panned left and right out.
template <int Lanes>
[[gnu::always_inline]] inline void FilterStep(TFilterLanes<Lanes>& Filters, const typename TLanes<Lanes>::Vector& Input,
                                              typename TLanes<Lanes>::Vector& Left,
                                              typename TLanes<Lanes>::Vector& Right) {
  using TVector = typename TLanes<Lanes>::Vector;
  TVector A = (Filters.S1 - Filters.S2) * Filters.B;
  DivideByPowerOfTwo<8, Lanes>(A);
  TVector Step1 = Filters.F * (A + Input - Filters.S1);
  DivideByPowerOfTwo<8, Lanes>(Step1);
  Filters.S1 += Step1;
  TVector Step2 = (Filters.S1 - Filters.S2) * Filters.F;
  DivideByPowerOfTwo<8, Lanes>(Step2);
  Filters.S2 += Step2;
  const TVector V = Filters.S2 * 256;
  Left = V * Filters.LeftGain;
  Right = V * Filters.RightGain;
  DivideByPowerOfTwo<6, Lanes>(Left);
  DivideByPowerOfTwo<6, Lanes>(Right);
}

// One frame of a vector of filters: the lanes' inputs from their rows, the outputs panned into the
// mixes of the first Active lanes (the others are spare).
template <int Lanes, std::size_t... L>
[[gnu::always_inline]] inline void FilterFrame(TFilterLanes<Lanes>& Filters, const std::int32_t* const* Rows,
                                               TMixFrame* const* Mixes, std::int32_t Active, std::int32_t I,
                                               std::index_sequence<L...>) {
  using TVector = typename TLanes<Lanes>::Vector;
  const TVector Input = {static_cast<std::uint32_t>(Rows[L][I])...};
  TVector Left, Right;
  FilterStep<Lanes>(Filters, Input, Left, Right);
  const auto Add = [&](std::int32_t Lane, std::uint32_t ToLeft, std::uint32_t ToRight) {
    if (Lane >= Active) return;
    TMixFrame& Mix = Mixes[Lane][I];
    Mix.Left = WrapAdd(Mix.Left, static_cast<std::int32_t>(ToLeft));
    Mix.Right = WrapAdd(Mix.Right, static_cast<std::int32_t>(ToRight));
  };
  (Add(L, Left[L], Right[L]), ...);
}

// Eight frames of eight lanes turned into eight lanes of eight frames, and back: one lane's value
// at a time into and out of the vectors costs more than the filters themselves. Templates, as
// everything eight lanes wide, so that only code compiled for them has them.
template <typename TOctet>
[[gnu::always_inline]] inline void Transpose(TOctet (&X)[8]) {
  TOctet Pairs[8], Quads[8];
  for (int K = 0; K < 8; K += 2) {
    Pairs[K] = __builtin_shufflevector(X[K], X[K + 1], 0, 8, 1, 9, 4, 12, 5, 13);
    Pairs[K + 1] = __builtin_shufflevector(X[K], X[K + 1], 2, 10, 3, 11, 6, 14, 7, 15);
  }
  for (int K = 0; K < 8; K += 4)
    for (int H = 0; H < 2; ++H) {
      Quads[K + 2 * H] = __builtin_shufflevector(Pairs[K + H], Pairs[K + H + 2], 0, 1, 8, 9, 4, 5, 12, 13);
      Quads[K + 2 * H + 1] = __builtin_shufflevector(Pairs[K + H], Pairs[K + H + 2], 2, 3, 10, 11, 6, 7, 14, 15);
    }
  for (int K = 0; K < 4; ++K) {
    X[K] = __builtin_shufflevector(Quads[K], Quads[K + 4], 0, 1, 2, 3, 8, 9, 10, 11);
    X[K + 4] = __builtin_shufflevector(Quads[K], Quads[K + 4], 4, 5, 6, 7, 12, 13, 14, 15);
  }
}

// Eight frames of both vectors of eight filters from frame I on (Count filters in all): inputs read
// and outputs added a row at a time, the two vectors' steps taking turns.
template <int Lanes>
[[gnu::always_inline]] inline void FilterEightFrames(TFilterLanes<Lanes> (&Filters)[VectorsPerGroup],
                                                     const std::int32_t* const* Rows, TMixFrame* const* Mixes,
                                                     std::int32_t Count, std::int32_t I) {
  static_assert(Lanes == 8, "eight frames of eight lanes");
  using TOctet = typename TLanes<Lanes>::Vector;
  TOctet Inputs[VectorsPerGroup][8], Left[VectorsPerGroup][8], Right[VectorsPerGroup][8];
  for (int G = 0; G < VectorsPerGroup; ++G) {
    for (int K = 0; K < 8; ++K) std::memcpy(&Inputs[G][K], Rows[8 * G + K] + I, sizeof(TOctet));
    Transpose(Inputs[G]);
  }
  for (int F = 0; F < 8; ++F)
    for (int G = 0; G < VectorsPerGroup; ++G) FilterStep<Lanes>(Filters[G], Inputs[G][F], Left[G][F], Right[G][F]);
  for (int G = 0; G < VectorsPerGroup; ++G) {
    Transpose(Left[G]);
    Transpose(Right[G]);
  }
  for (int K = 0; K < Count; ++K) {
    const TOctet& ToLeft = Left[K / 8][K % 8];
    const TOctet& ToRight = Right[K / 8][K % 8];
    TMixFrame* const Into = Mixes[K] + I;
    TOctet Early, Late;  // frames I to I + 3, I + 4 to I + 7
    std::memcpy(&Early, Into, sizeof Early);
    std::memcpy(&Late, Into + 4, sizeof Late);
    Early += __builtin_shufflevector(ToLeft, ToRight, 0, 8, 1, 9, 2, 10, 3, 11);
    Late += __builtin_shufflevector(ToLeft, ToRight, 4, 12, 5, 13, 6, 14, 7, 15);
    std::memcpy(static_cast<void*>(Into), &Early, sizeof Early);
    std::memcpy(static_cast<void*>(Into + 4), &Late, sizeof Late);
  }
}

// Up to Lanes x VectorsPerGroup filters side by side (Count of them; the spare lanes repeat the
// first voice and keep nothing).
template <int Lanes>
[[gnu::always_inline]] inline void FilterGroup(TVoice* const* Voices, const std::int32_t* const* Values,
                                               TMixFrame* const* Mixes, std::int32_t Count, std::int32_t Frames) {
  static_assert(VectorsPerGroup == 2, "the frame loop runs two vectors");
  const std::int32_t* Rows[Lanes * VectorsPerGroup];
  TFilterLanes<Lanes> Filters[VectorsPerGroup];
  for (int K = 0; K < Lanes * VectorsPerGroup; ++K) {
    const TVoice& Voice = *Voices[K < Count ? K : 0];
    TFilterLanes<Lanes>& Into = Filters[K / Lanes];
    Rows[K] = Values[K < Count ? K : 0];
    Into.F[K % Lanes] = static_cast<std::uint32_t>(Voice.FilterCoefficient);
    Into.B[K % Lanes] = static_cast<std::uint32_t>(Voice.FilterFeedback);
    Into.S1[K % Lanes] = static_cast<std::uint32_t>(Voice.FilterState1);
    Into.S2[K % Lanes] = static_cast<std::uint32_t>(Voice.FilterState2);
    Into.LeftGain[K % Lanes] = static_cast<std::uint32_t>(Voice.LeftGain);
    Into.RightGain[K % Lanes] = static_cast<std::uint32_t>(Voice.RightGain);
  }
  std::int32_t I = 0;
  if constexpr (Lanes == 8)
    for (; I + 8 <= Frames; I += 8) FilterEightFrames<Lanes>(Filters, Rows, Mixes, Count, I);
  TFilterLanes<Lanes> First = Filters[0], Second = Filters[1];
  for (; I < Frames; ++I) {
    FilterFrame<Lanes>(First, Rows, Mixes, Count, I, std::make_index_sequence<Lanes>());
    FilterFrame<Lanes>(Second, Rows + Lanes, Mixes + Lanes, Count - Lanes, I, std::make_index_sequence<Lanes>());
  }
  Filters[0] = First;
  Filters[1] = Second;
  for (int K = 0; K < Count; ++K) {
    Voices[K]->FilterState1 = static_cast<std::int32_t>(Filters[K / Lanes].S1[K % Lanes]);
    Voices[K]->FilterState2 = static_cast<std::int32_t>(Filters[K / Lanes].S2[K % Lanes]);
  }
}

using TFilterGroup = void (*)(TVoice* const*, const std::int32_t* const*, TMixFrame* const*, std::int32_t, std::int32_t);

void FilterGroupOf4(TVoice* const* Voices, const std::int32_t* const* Values, TMixFrame* const* Mixes, std::int32_t Count,
                    std::int32_t Frames) {
  FilterGroup<4>(Voices, Values, Mixes, Count, Frames);
}

struct TFilterKernel {
  TFilterGroup Run;
  std::int32_t Voices;  // at most, per call
};

#if defined(__x86_64__) || defined(__i386__)
// Where the processor has them, eight lanes with a 32-bit multiply of their own (without, each
// product takes several instructions); the samples are the same.
[[gnu::target("avx2")]] void FilterGroupOf8(TVoice* const* Voices, const std::int32_t* const* Values,
                                            TMixFrame* const* Mixes, std::int32_t Count, std::int32_t Frames) {
  FilterGroup<8>(Voices, Values, Mixes, Count, Frames);
}

TFilterKernel ChooseFilterKernel() {
  if (UseAvx2) return {&FilterGroupOf8, 8 * VectorsPerGroup};
  return {&FilterGroupOf4, 4 * VectorsPerGroup};
}
#else
TFilterKernel ChooseFilterKernel() { return {&FilterGroupOf4, 4 * VectorsPerGroup}; }
#endif

const TFilterKernel FilterKernel = ChooseFilterKernel();
constexpr std::int32_t MostVoicesPerGroup = 8 * VectorsPerGroup;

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

namespace {

void FilterAndPanWith(const TFilterKernel& Kernel, TVoice* const* Voices, const std::int32_t* const* Values,
                      TMixFrame* const* Mixes, std::int32_t Count, std::int32_t Frames) {
  TVoice* Filtered[MostVoicesPerGroup];
  const std::int32_t* Rows[MostVoicesPerGroup];
  TMixFrame* Into[MostVoicesPerGroup];
  std::int32_t Grouped = 0;
  const auto Flush = [&] {
    if (Grouped > 0) Kernel.Run(Filtered, Rows, Into, Grouped, Frames);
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
    if (Grouped == Kernel.Voices) Flush();
  }
  Flush();
}

} // namespace

void FilterAndPan(TVoice* const* Voices, const std::int32_t* const* Values, TMixFrame* const* Mixes, std::int32_t Count,
                  std::int32_t Frames) {
  FilterAndPanWith(FilterKernel, Voices, Values, Mixes, Count, Frames);
}

void FilterAndPanInFours(TVoice* const* Voices, const std::int32_t* const* Values, TMixFrame* const* Mixes,
                         std::int32_t Count, std::int32_t Frames) {
  FilterAndPanWith({&FilterGroupOf4, 4 * VectorsPerGroup}, Voices, Values, Mixes, Count, Frames);
}

void RenderVoice(TVoice& Voice, std::int32_t* Scratch, TMixFrame* Mix, std::int32_t Frames) {
  TVoice* const Voices[1] = {&Voice};
  const std::int32_t* const Values[1] = {Scratch};
  TMixFrame* const Mixes[1] = {Mix};
  RenderOscillators(Voice, Scratch, Frames);
  FilterAndPan(Voices, Values, Mixes, 1, Frames);
}

namespace {

// The echo and the channel sums are plain loops over frames that the compiler turns into vector
// code; with AVX2 it has a 32-bit multiply and twice the lanes. Each is built twice, for the
// processor the player assumes and for one with AVX2, and the processor picks one at start-up.
[[gnu::always_inline]] inline void DelayLoop(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames) {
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

[[gnu::always_inline]] inline void AddScaledLoop(TMixFrame* Buffer, const TMixFrame* Mix, std::int32_t Factor,
                                                std::int32_t Frames) {
  // Four frames at a time as one vector of their eight halves.
  using TVector = TLanes<8>::Vector;
  constexpr std::int32_t Step = sizeof(TVector) / sizeof(TMixFrame);
  std::int32_t I = 0;
  for (; I + Step <= Frames; I += Step) {
    TVector Sum, Scaled;
    std::memcpy(&Sum, Buffer + I, sizeof Sum);
    std::memcpy(&Scaled, Mix + I, sizeof Scaled);
    Scaled *= static_cast<std::uint32_t>(Factor);
    DivideByPowerOfTwo<6, 8>(Scaled);
    Sum += Scaled;
    std::memcpy(static_cast<void*>(Buffer + I), &Sum, sizeof Sum);
  }
  for (; I < Frames; ++I) {
    Buffer[I].Left = WrapAdd(Buffer[I].Left, WrapMul(Factor, Mix[I].Left) / 64);
    Buffer[I].Right = WrapAdd(Buffer[I].Right, WrapMul(Factor, Mix[I].Right) / 64);
  }
}

using TDelayKernel = void (*)(TDelayLine&, TMixFrame*, std::int32_t);
using TAddScaledKernel = void (*)(TMixFrame*, const TMixFrame*, std::int32_t, std::int32_t);

void PlainDelay(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames) { DelayLoop(Delay, Mix, Frames); }
void PlainAddScaled(TMixFrame* Buffer, const TMixFrame* Mix, std::int32_t Factor, std::int32_t Frames) {
  AddScaledLoop(Buffer, Mix, Factor, Frames);
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] void Avx2Delay(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames) {
  DelayLoop(Delay, Mix, Frames);
}
[[gnu::target("avx2")]] void Avx2AddScaled(TMixFrame* Buffer, const TMixFrame* Mix, std::int32_t Factor,
                                           std::int32_t Frames) {
  AddScaledLoop(Buffer, Mix, Factor, Frames);
}
const TDelayKernel DelayKernel = UseAvx2 ? &Avx2Delay : &PlainDelay;
const TAddScaledKernel AddScaledKernel = UseAvx2 ? &Avx2AddScaled : &PlainAddScaled;
#else
const TDelayKernel DelayKernel = &PlainDelay;
const TAddScaledKernel AddScaledKernel = &PlainAddScaled;
#endif

} // namespace

void RunDelay(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames) { DelayKernel(Delay, Mix, Frames); }

void AddScaled(TMixFrame* Buffer, const TMixFrame* Mix, std::int32_t Factor, std::int32_t Frames) {
  AddScaledKernel(Buffer, Mix, Factor, Frames);
}

void RunDelayWithoutAvx2(TDelayLine& Delay, TMixFrame* Mix, std::int32_t Frames) { PlainDelay(Delay, Mix, Frames); }

void AddScaledWithoutAvx2(TMixFrame* Buffer, const TMixFrame* Mix, std::int32_t Factor, std::int32_t Frames) {
  PlainAddScaled(Buffer, Mix, Factor, Frames);
}

} // namespace quor
