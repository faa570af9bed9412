// The synthesizer's output: voices, channels, ticks, note starts, the delay line and the voice pool.
#include "audio/synth_control.h"
#include "math/int32_arithmetic.h"
#include "math/random.h"
#include "tests/audio/synth_fixture.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace quor {
namespace {

using test::PlainVoice;
using test::SynthTest;

// Checks mixed samples as exact integers: a test renders through a single voice, a whole
// synthesizer or a low-level routine, and compares the result with worked levels or with a plain
// frame-by-frame model of the same arithmetic. Tests of the whole engine queue notes, start them
// and then render; settings are written before the notes start, because that is when the mixing
// side takes them over. Channel state moves on at ticks 441 frames apart, so the expected sample
// ranges are counted from those ticks.
bool Silent(const std::vector<TMixFrame>& Frames, std::size_t From, std::size_t To) {
  return std::all_of(Frames.begin() + From, Frames.begin() + To, [](const TMixFrame& F) { return F.Left == 0 && F.Right == 0; });
}

// Takes the larger magnitude of the two sides from From up to but not including To, so an empty
// range gives 0 and neighbouring ranges can share a bound.
std::int32_t Peak(const std::vector<TMixFrame>& Frames, std::size_t From, std::size_t To) {
  std::int32_t Most = 0;
  for (std::size_t I = From; I < To; ++I) Most = std::max({Most, std::abs(Frames[I].Left), std::abs(Frames[I].Right)});
  return Most;
}

// One voice rendered on its own, after its derived values.
std::vector<TMixFrame> RenderAlone(TVoice& Voice, std::int32_t Frames) {
  // Phase steps, gains and filter coefficients must be worked out before RenderVoice, which
  // renders from them. The voice is the caller's own, so its phases and filter states can be read
  // after the run.
  UpdateDerivedValues(Voice);
  std::vector<std::int32_t> Scratch(static_cast<std::size_t>(Frames));
  std::vector<TMixFrame> Mix(static_cast<std::size_t>(Frames));
  RenderVoice(Voice, Scratch.data(), Mix.data(), Frames);
  return Mix;
}

TEST(SynthVoice, SawPeakSquareLevelAndHardSync) {
  TVoice Saw = PlainVoice(WaveSaw);
  Saw.NoteNr = 69;
  Saw.Osc1Phase = 2147483647;  // the top of the ramp
  const std::vector<TMixFrame> Ramp = RenderAlone(Saw, 2);
  // 2147483647 / 65536 is 32767; times 256 is 8388352, and the centred gain of 45 / 64 makes that
  // 5898060.
  EXPECT_EQ(Ramp[0].Left, 5898060);
  EXPECT_EQ(Ramp[0].Right, 5898060);
  // The phase wrapped; its quotient truncates towards zero.
  EXPECT_EQ(Ramp[1].Left, (WrapAdd(2147483647, 85704563) / 65536) * 256 * 45 / 64);
  // The wrapped phase is -2061779086. Divided by 65536 it is about -31460.25, cut to -31460, where
  // a right shift would round down to -31461.
  EXPECT_EQ(Ramp[1].Left, -31460 * 256 * 45 / 64);

  TVoice Square = PlainVoice(WaveSquare);
  Square.NoteNr = 69;
  Square.Volume = 0.5f;
  const std::vector<TMixFrame> Level = RenderAlone(Square, 1);
  // Phase 0 counts as the positive half, worth 32768. Half volume has the factor 32, which leaves
  // 16384, and after the 256 and the gain of 45 the level is 2949120.
  EXPECT_EQ(Level[0].Left, 32768 * 32 / 64 * 256 * 45 / 64);

  // Oscillator 2 restarts from oscillator 1's phase whenever oscillator 1 passes from positive
  // to negative; without sync it keeps its own.
  for (const bool Sync : {false, true}) {
    TVoice Voice = PlainVoice(WaveSaw);
    Voice.NoteNr = 69;
    Voice.UseOsc2 = 1;
    Voice.Osc2Waveform = WaveSaw;
    // Seven semitones give oscillator 2 a step of its own. With equal steps from a common start
    // the two phases would stay equal, and sync would make no difference.
    Voice.Osc2NoteModifier = 7;
    Voice.HardSync = Sync;
    RenderAlone(Voice, 200);
    const std::int32_t Step1 = Voice.Osc1PhaseStep, Step2 = Voice.Osc2PhaseStep;
    std::int32_t P1 = 0, P2 = 0, Prev = 0;
    for (int I = 0; I < 200; ++I) {
      // The crossing is looked for before the phases step. A period is about 50.1 frames here, so
      // P1 first turns negative at I = 26, and 200 frames hold four restarts. P2 takes over P1's
      // value rather than 0.
      if (Sync && Prev > 0 && P1 < 0) P2 = P1;
      Prev = P1;
      P1 = WrapAdd(P1, Step1);
      P2 = WrapAdd(P2, Step2);
    }
    EXPECT_EQ(Voice.Osc1Phase, P1);
    EXPECT_EQ(Voice.Osc2Phase, P2) << Sync;
  }
}

// Square and saw oscillators against their recurrence, frame by frame, in calls of lengths around
// the runs the loops take at a time: phases and steps anywhere in the 32-bit range (steps near a
// whole cycle restart oscillator 2 several times in a few frames), each second oscillator with and
// without hard sync. A call's first frame never restarts: the phase before it is not looked at.
TEST(SynthVoice, OscillatorsFollowTheirRecurrenceInCallsOfAnyLength) {
  std::mt19937 Draw(5);
  const auto Any = [&] { return static_cast<std::int32_t>(Draw()); };
  const auto Wave = [](std::uint8_t Waveform, std::int32_t Phase) { return Waveform == WaveSquare ? (Phase < 0 ? -32768 : 32768) : Phase / 65536; };
  for (const std::uint8_t Wave1 : {WaveSquare, WaveSaw})
    for (const std::int32_t Osc2 : {-1, int(WaveSquare), int(WaveSaw), int(WaveNoise)})
      for (const std::uint8_t Sync : {0, 1})
        for (int Trial = 0; Trial < 4; ++Trial) {
          TVoice Voice;
          Voice.Osc1Waveform = Wave1;
          Voice.UseOsc2 = Osc2 >= 0;
          Voice.Osc2Waveform = static_cast<std::uint8_t>(std::max(Osc2, 0));
          Voice.HardSync = Sync;
          Voice.Osc1Phase = Any();
          Voice.Osc2Phase = Any();
          Voice.Osc1PhaseStep = Trial == 0 ? Any() : Trial == 1 ? Any() / 64 : WrapAdd(INT32_MIN, Any() / 4);
          Voice.Osc2PhaseStep = Any();
          Voice.VolumeFactor = Trial == 3 ? Any() : Any() % 65;
          std::int32_t P1 = Voice.Osc1Phase, P2 = Voice.Osc2Phase;
          for (const std::int32_t Frames : {1, 7, 8, 9, 17, 100, 441}) {
            std::vector<std::int32_t> Values(static_cast<std::size_t>(Frames));
            RenderOscillators(Voice, Values.data(), Frames);
            std::int32_t Prev = P1;
            for (std::int32_t I = 0; I < Frames; ++I) {
              std::int32_t S = Wave(Wave1, P1);
              if (Sync && Prev > 0 && P1 < 0) P2 = P1;
              Prev = P1;
              P1 = WrapAdd(P1, Voice.Osc1PhaseStep);
              if (Osc2 >= 0) {
                if (Osc2 != WaveNoise) S = WrapAdd(S, Wave(static_cast<std::uint8_t>(Osc2), P2));
                P2 = WrapAdd(P2, Voice.Osc2PhaseStep);
              }
              ASSERT_EQ(Values[static_cast<std::size_t>(I)], WrapMul(S, Voice.VolumeFactor) / 64)
                  << int(Wave1) << " " << Osc2 << " sync " << int(Sync) << " trial " << Trial << ", call of " << Frames
                  << ", frame " << I;
            }
            ASSERT_EQ(Voice.Osc1Phase, P1);
            ASSERT_EQ(Voice.Osc2Phase, P2) << int(Wave1) << " " << Osc2 << " sync " << int(Sync) << " trial " << Trial;
          }
        }
}

TEST(SynthVoice, NoiseDrawsANewValueEachTimeThePhaseIsNotNegative) {
  TVoice Noise = PlainVoice(WaveNoise);
  Noise.NoteNr = 69;
  Noise.Pan = 0;  // left gain 64: the mix holds the sample x 256 exactly
  // The seed has to be copied before the render, which draws from the shared generator and moves
  // it on.
  TRandomGenerator Expected(RandomGenerator().GetSeed());
  const std::vector<TMixFrame> Mix = RenderAlone(Noise, 400);
  std::int32_t P1 = 0, S = 0;
  for (std::size_t I = 0; I < Mix.size(); ++I) {
    if (P1 >= 0) {
      // The draw is spread over the 16-bit range: 0 gives -32768, and a value close to 1 gives
      // 32767.
      S = static_cast<std::int32_t>(std::nearbyint(double(Expected.Next()) * 65535.0)) - 32768;
      // Taking off about a quarter of the phase range makes four draws per period of the note.
      // After the draw at frame 0 the phase is -988037260, and twelve more steps bring it to
      // 40417496, so the next draw falls on frame 13.
      P1 = WrapSub(P1, 1073741823);
    }
    P1 = WrapAdd(P1, Noise.Osc1PhaseStep);
    ASSERT_EQ(Mix[I].Left, S * 256) << I;
  }
  // Equal seeds also show that the voice made exactly as many draws as the model.
  EXPECT_EQ(RandomGenerator().GetSeed(), Expected.GetSeed()) << "drawn from the shared generator";
}

TEST(SynthVoice, TheFilterFollowsItsRecurrence) {
  TVoice Voice = PlainVoice(WaveSquare);
  Voice.NoteNr = 69;
  Voice.Pan = 0;
  Voice.UseFilter = 1;
  Voice.FilterCutoff = 0.54f;
  Voice.FilterResonance = 0.25f;
  const std::vector<TMixFrame> Mix = RenderAlone(Voice, 300);
  std::int32_t S1 = 0, S2 = 0, P1 = 0;
  for (std::size_t I = 0; I < Mix.size(); ++I) {
    const std::int32_t X = P1 < 0 ? -32768 : 32768;
    P1 = WrapAdd(P1, Voice.Osc1PhaseStep);
    // 203 and 138 are the feedback and coefficient that the cutoff and resonance above lead to. A
    // uses both states from the frame before, while S2 uses the S1 just updated. From rest, the
    // first frame has A = 0, S1 = 138 * 32768 / 256 = 17664 and S2 = 17664 * 138 / 256 = 9522.
    const std::int32_t A = (S1 - S2) * 203 / 256;
    S1 = S1 + 138 * (A + X - S1) / 256;
    S2 = S2 + (S1 - S2) * 138 / 256;
    ASSERT_EQ(Mix[I].Left, S2 * 256) << I;
  }
  // The state stays in the voice, so a following block can go on from it without a jump.
  EXPECT_EQ(Voice.FilterState2, S2);
}

TEST_F(SynthTest, RenderCallsOfAnySizeTickEvery441Frames) {
  TVoice Long = PlainVoice();
  Long.Length = 100;
  Play(Long);
  Render(400);
  EXPECT_EQ(Synth->FramesSinceTick(), 400);
  // Only the tick count and Elapsed are read below, so the buffer can serve both calls without
  // being cleared.
  std::vector<TMixFrame> Buffer(1102);
  Synth->RenderAudio(Buffer.data(), 1102);
  EXPECT_EQ(Synth->FramesSinceTick(), 179) << "blocks of 41, 441, 441 and 179 frames";
  EXPECT_NEAR(Synth->GetVoice(0).Elapsed, 0.06f, 1e-6f) << "three ticks";
  Synth->RenderAudio(Buffer.data(), 262);
  // 179 + 262 is 441. The tick runs within the call that completes its frames instead of waiting
  // for the next call, which is why Elapsed has moved on as well.
  EXPECT_EQ(Synth->FramesSinceTick(), 0) << "the call ends exactly on a tick";
  EXPECT_NEAR(Synth->GetVoice(0).Elapsed, 0.08f, 1e-6f);
}

TEST_F(SynthTest, AChannelIsSilentUntilItsFirstTickWithAVoice) {
  Play(PlainVoice(WaveSquare));
  const std::vector<TMixFrame> Out = Render(882);
  // The voice is already started, but the channel's volume factor is first set at the tick, so the
  // first 441 frames add nothing.
  EXPECT_TRUE(Silent(Out, 0, 441));
  // After the tick: channel factor trunc(0.5 x 63) = 31 on the voice's full square.
  EXPECT_EQ(Peak(Out, 441, 882), 31 * (32768 * 256 * 45 / 64) / 64);
  EXPECT_EQ(Synth->GetChannel(0).VolumeFactor, 31);
}

TEST_F(SynthTest, VoiceLengthsControlStepsAndTheQueue) {
  TVoice Short = PlainVoice();
  // At 0.02 s a tick, this length takes two full steps and one of 0.01 s; the fourth tick finds
  // nothing left.
  Short.Length = 0.05f;
  Play(Short);
  std::vector<float> Elapsed;
  for (int Tick = 0; Tick < 4; ++Tick) {
    Render(441);
    Elapsed.push_back(Synth->GetVoice(0).Elapsed);
  }
  EXPECT_NEAR(Elapsed[0], 0.02f, 1e-7f);
  EXPECT_NEAR(Elapsed[1], 0.04f, 1e-7f);
  EXPECT_FLOAT_EQ(Elapsed[2], 0.05f) << "the last step is the 0.01 s left";
  EXPECT_FALSE(Synth->GetVoice(0).Active) << "freed at the next tick";
  EXPECT_EQ(Synth->GetChannel(0).Voices, nullptr);

  // Length 0 keeps the template's length, any other sets it; channels outside 0-15 and inactive
  // channels are dropped, and the queue ends empty.
  Synth->EmitNote(Short, 0, 60, 0);
  Synth->EmitNote(Short, 0, 62, 2.5f);
  Synth->EmitNote(Short, 16, 64, 0);
  Synth->EmitNote(Short, -1, 64, 0);
  Synth->EmitNote(Short, 5, 64, 0);
  // Of five notes, those for channels 16 and -1 are refused as they are emitted. The one for the
  // inactive channel 5 still counts here and is dropped when the notes start.
  EXPECT_EQ(Synth->PendingNoteCount(), 3);
  Synth->StartPendingNotes();
  EXPECT_EQ(Synth->PendingNoteCount(), 0);
  // Voice 0 was freed above, so the first note takes it again.
  EXPECT_EQ(Synth->GetVoice(0).NoteNr, 60);
  EXPECT_FLOAT_EQ(Synth->GetVoice(0).Length, 0.05f);
  EXPECT_EQ(Synth->GetVoice(1).NoteNr, 62);
  EXPECT_FLOAT_EQ(Synth->GetVoice(1).Length, 2.5f);
  EXPECT_FALSE(Synth->GetVoice(2).Active);
  EXPECT_EQ(Synth->GetChannel(0).Voices, &Synth->GetVoice(1)) << "newest first";

  Synth->EmitNote(Short, 0, 60, 0);
  Synth->DiscardPendingNotes();
  EXPECT_EQ(Synth->PendingNoteCount(), 0);
}

TEST_F(SynthTest, AVoiceWithoutLengthEndsAtItsFirstTick) {
  TVoice NoLength = PlainVoice();
  NoLength.Length = 0;
  Play(NoLength);
  // Only a length of exactly 0 keeps the template's, so -0.1 replaces its one second and the note
  // starts with no time left.
  Play(PlainVoice(), 69, 0, -0.1f);  // a music note shorter than the gap after it
  Render(440);
  // Lengths are looked at on ticks, so both voices are still held one frame before the first one.
  EXPECT_TRUE(Synth->GetVoice(0).Active);
  EXPECT_TRUE(Synth->GetVoice(1).Active);
  Render(1);
  EXPECT_FALSE(Synth->GetVoice(0).Active);
  EXPECT_FALSE(Synth->GetVoice(1).Active);
  EXPECT_EQ(Synth->GetVoice(0).Elapsed, 0) << "no control step was run";
  EXPECT_EQ(Synth->GetChannel(0).Voices, nullptr);
}

TEST_F(SynthTest, ThirtyThreeNotesInOneFrameDropTheLast) {
  const TVoice Sound = PlainVoice();
  for (int I = 0; I < 33; ++I) Synth->EmitNote(Sound, I % 2, float(40 + I), 0);
  Synth->StartPendingNotes();
  // Voices are handed out in order, notes 40 to 71 in voices 0 to 31. The 33rd note, 72, finds no
  // free voice and does not push out one that is taken.
  for (int I = 0; I < VoiceCount; ++I) EXPECT_EQ(Synth->GetVoice(I).NoteNr, float(40 + I));
  int Linked = 0;
  // Counting along both channels' lists shows that no voice was lost or linked twice.
  for (int C = 0; C < 2; ++C)
    for (const TVoice* V = Synth->GetChannel(C).Voices; V; V = V->Next) ++Linked;
  EXPECT_EQ(Linked, 32);
}

TEST_F(SynthTest, TheEchoRepeatsAtAQuarterAndDiesAwayAfterTheLastVoice) {
  Synth->Settings.Channels[0].UseDelay = 1;  // DelayLength 0.1 at start: 4,410 frames
  Synth->Settings.Channels[0].Volume = 1;
  TVoice Click = PlainVoice(WaveSquare);
  // One control step long, so the click fills a single block and its echoes stay clearly apart.
  Click.Length = 0.02f;
  Play(Click);
  const std::vector<TMixFrame> Out = Render(22050 * 3);
  // The voice sounds in the block after the first tick (441-881), then ends at the next tick.
  const std::int32_t Voice = 32768 * 256 * 45 / 64;  // the square before the channel volume of 63
  EXPECT_EQ(Peak(Out, 441, 882), 63 * Voice / 64);
  EXPECT_TRUE(Silent(Out, 882, 441 + 4410));
  // The line holds the voices before the channel's volume, so an echo is quartered first and
  // scaled by 63 / 64 afterwards: 5898240 becomes 1474560 and then 1451520.
  EXPECT_EQ(Peak(Out, 441 + 4410, 882 + 4410), 63 * (Voice / 4) / 64);
  EXPECT_TRUE(Silent(Out, 882 + 4410, 441 + 8820));
  EXPECT_EQ(Peak(Out, 441 + 8820, 882 + 8820), 63 * (Voice / 4 / 4) / 64);
  // Dividing by 4 with truncation brings 5898240 to 0 at the twelfth repeat, by way of 90, 22, 5
  // and 1. That repeat would begin at frame 53361, well before this range starts at 61740.
  EXPECT_TRUE(Silent(Out, Out.size() - 4410, Out.size())) << "the echo has died away";
}

// Filters run many voices side by side in vector lanes: each voice's samples are still those it makes alone. With
// a channel factor of 64 the channel adds its voices unscaled, so the sum of one-voice runs is exact.
TEST(SynthVoices, VoicesRenderedTogetherSumToEachRenderedAlone) {
  std::vector<TVoice> Sounds;
  // The seven voices differ in pan, cutoff and resonance. Voice 3 has no filter and so sits
  // between filtered ones, and voices 0, 3 and 6 add a second oscillator.
  for (int K = 0; K < 7; ++K) {
    TVoice Voice = PlainVoice(K % 2 ? WaveSaw : WaveSquare);
    Voice.Length = 10;
    Voice.Volume = 0.1f;  // sums small enough that the channel's x 64 does not wrap
    Voice.Pan = 0.1f * float(K);
    Voice.UseFilter = K != 3;
    Voice.FilterCutoff = 0.1f + 0.12f * float(K);
    Voice.FilterResonance = 0.05f * float(K);
    Voice.UseOsc2 = K % 3 == 0;
    Voice.Osc2Waveform = WaveSaw;
    Voice.Osc2NoteModifier = 0.07f * float(K);
    Sounds.push_back(Voice);
  }
  const auto RenderWith = [](const std::vector<TVoice>& Voices) {
    // A new engine for each run starts phases, filters and ticks from the same point, without
    // which the runs could not be added up.
    TSynthesizer Synth;
    Synth.Settings.Channels[0].Volume = 1.02f;  // trunc(1.02 x 63) = 64
    for (std::size_t K = 0; K < Voices.size(); ++K) Synth.EmitNote(Voices[K], 0, float(40 + 5 * K), 0);
    Synth.StartPendingNotes();
    std::vector<TMixFrame> Out(3000);
    for (std::int32_t Done = 0; Done < 3000; Done += 1000) Synth.RenderAudio(Out.data() + Done, 1000);
    // With 63 the runs would truncate separately: two voices of 1 give 63 / 64 = 0 each, but 126 /
    // 64 = 1 together.
    EXPECT_EQ(Synth.GetChannel(0).VolumeFactor, 64);
    return Out;
  };
  const std::vector<TMixFrame> Together = RenderWith(Sounds);
  std::vector<TMixFrame> Sum(3000);
  for (std::size_t K = 0; K < Sounds.size(); ++K) {
    std::vector<TVoice> Alone(K + 1, TVoice{});  // silent voices keep the note numbers
    // A voice without length ends at its first tick; this keeps the silent ones in play for the
    // whole run.
    for (TVoice& Silent : Alone) Silent.Length = 10;
    Alone[K] = Sounds[K];
    const std::vector<TMixFrame> Part = RenderWith(Alone);
    for (std::size_t I = 0; I < Sum.size(); ++I) {
      // Wrapping addition gives the same sum in any order, so the order in which the channel takes
      // its voices does not matter.
      Sum[I].Left = WrapAdd(Sum[I].Left, Part[I].Left);
      Sum[I].Right = WrapAdd(Sum[I].Right, Part[I].Right);
    }
  }
  for (std::size_t I = 0; I < Sum.size(); ++I) {
    ASSERT_EQ(Together[I].Left, Sum[I].Left) << I;
    ASSERT_EQ(Together[I].Right, Sum[I].Right) << I;
  }
  // Two silent runs would match as well, so the comparison counts only if something sounded.
  EXPECT_GT(Peak(Together, 441, 3000), 0);
}

// The filters of many voices run in vector lanes: against the recurrence voice by voice, with
// states, coefficients and inputs anywhere in the 32-bit range (products wrap, negative quotients
// truncate), groups of every size, and voices sharing a mix; both the eight-lane and the four-lane form.
TEST(SynthVoices, FiltersSideBySideMatchTheRecurrenceOverTheWholeRange) {
  constexpr std::int32_t Frames = 97;
  std::mt19937 Draw(12);
  const auto Any = [&] { return static_cast<std::int32_t>(Draw()); };
  const auto Small = [&] { return static_cast<std::int32_t>(Draw() % 513) - 256; };
  for (const auto Run : {&FilterAndPan, &FilterAndPanInFours}) {
    // Up to 19 voices make two full groups of eight and a rest; counts 9 to 15 leave each rest
    // from 1 to 7.
    for (std::int32_t Count = 1; Count <= 19; ++Count) {
      std::vector<TVoice> Voices(static_cast<std::size_t>(Count));
      std::vector<std::vector<std::int32_t>> Values(Voices.size(), std::vector<std::int32_t>(Frames));
      std::vector<std::vector<TMixFrame>> Mixes(3, std::vector<TMixFrame>(Frames));
      std::vector<TVoice*> VoiceList;
      std::vector<const std::int32_t*> ValueList;
      std::vector<TMixFrame*> MixList;
      for (std::size_t K = 0; K < Voices.size(); ++K) {
        TVoice& Voice = Voices[K];
        // Even voices use the full range, where products wrap; odd ones stay small, where
        // truncation of negative quotients shows. Both kinds meet in one group of lanes.
        const bool Wide = K % 2 == 0;
        // Voices 4, 9 and 14 go unfiltered: their input passes straight to the pan, and their
        // filter states must come back unchanged.
        Voice.UseFilter = K % 5 != 4;
        Voice.FilterCoefficient = Wide ? Any() : Small();
        Voice.FilterFeedback = Wide ? Any() : Small();
        Voice.FilterState1 = Wide ? Any() : Small() * 1000;
        Voice.FilterState2 = Wide ? Any() : Small() * 1000;
        Voice.LeftGain = Wide ? Any() : Small();
        Voice.RightGain = Wide ? Any() : Small();
        for (std::int32_t& Value : Values[K]) Value = Wide ? Any() : Small() * 100;
        // These pointers hold because Voices, Values and Mixes were given their full size
        // beforehand and do not grow.
        VoiceList.push_back(&Voice);
        ValueList.push_back(Values[K].data());
        MixList.push_back(Mixes[K % 3].data());
      }
      // The copies are taken before Run, which changes the states and mixes in place.
      std::vector<TVoice> Expected = Voices;
      std::vector<std::vector<TMixFrame>> ExpectedMixes = Mixes;
      for (std::size_t K = 0; K < Expected.size(); ++K) {
        TVoice& V = Expected[K];
        for (std::int32_t I = 0; I < Frames; ++I) {
          std::int32_t Out = Values[K][I];
          if (V.UseFilter) {
            // Division truncates towards zero: -300 / 256 is -1, where an arithmetic shift gives
            // -2.
            const std::int32_t A = WrapMul(WrapSub(V.FilterState1, V.FilterState2), V.FilterFeedback) / 256;
            V.FilterState1 = WrapAdd(V.FilterState1, WrapMul(V.FilterCoefficient, WrapSub(WrapAdd(A, Out), V.FilterState1)) / 256);
            V.FilterState2 = WrapAdd(V.FilterState2, WrapMul(WrapSub(V.FilterState1, V.FilterState2), V.FilterCoefficient) / 256);
            Out = V.FilterState2;
          }
          TMixFrame& Mix = ExpectedMixes[K % 3][static_cast<std::size_t>(I)];
          // The 256 and the 64 cannot be merged into a factor of 4. With Out = 8388608 and gain 1,
          // the product wraps to -2147483648 and gives -33554432, while times 4 gives +33554432.
          Mix.Left = WrapAdd(Mix.Left, WrapMul(WrapMul(Out, 256), V.LeftGain) / 64);
          Mix.Right = WrapAdd(Mix.Right, WrapMul(WrapMul(Out, 256), V.RightGain) / 64);
        }
      }
      Run(VoiceList.data(), ValueList.data(), MixList.data(), Count, Frames);
      for (std::size_t K = 0; K < Voices.size(); ++K) {
        EXPECT_EQ(Voices[K].FilterState1, Expected[K].FilterState1) << Count << " voices, voice " << K;
        EXPECT_EQ(Voices[K].FilterState2, Expected[K].FilterState2) << Count << " voices, voice " << K;
      }
      for (std::size_t M = 0; M < Mixes.size(); ++M)
        for (std::int32_t I = 0; I < Frames; ++I) {
          ASSERT_EQ(Mixes[M][I].Left, ExpectedMixes[M][I].Left) << Count << " voices, mix " << M << ", frame " << I;
          ASSERT_EQ(Mixes[M][I].Right, ExpectedMixes[M][I].Right) << Count << " voices, mix " << M << ", frame " << I;
        }
    }
  }
}

// A channel's share of the output goes four frames at a time with a tail: every length and factor
// against the formula, with sums and products that wrap; with and without AVX2.
TEST(SynthVoices, ChannelSumsMatchTheFormulaForEveryLength) {
  std::mt19937 Draw(7);
  const auto Any = [&] { return static_cast<std::int32_t>(Draw()); };
  for (const auto Run : {&AddScaled, &AddScaledWithoutAvx2})
    for (std::int32_t Frames = 0; Frames <= 11; ++Frames)
      for (const std::int32_t Factor : {0, 1, 63, 64, -64, Any()}) {
        // Lengths 0 to 11 cover up to two groups of four with each tail from 0 to 3; length 0 must
        // write nothing.
        std::vector<TMixFrame> Buffer(static_cast<std::size_t>(Frames)), Mix(Buffer.size());
        for (std::size_t I = 0; I < Buffer.size(); ++I) {
          Buffer[I] = {Any(), Any()};
          // The right side stays within 4999 either way, so the small factors do not wrap there,
          // while the left side takes any value.
          Mix[I] = {Any(), Any() % 5000};
        }
        std::vector<TMixFrame> Expected = Buffer;
        for (std::size_t I = 0; I < Expected.size(); ++I) {
          // Even a factor of 64 is not a plain addition over the whole range: 33554432 * 64 wraps
          // to -2147483648, which comes back as -33554432.
          Expected[I].Left = WrapAdd(Expected[I].Left, WrapMul(Factor, Mix[I].Left) / 64);
          Expected[I].Right = WrapAdd(Expected[I].Right, WrapMul(Factor, Mix[I].Right) / 64);
        }
        Run(Buffer.data(), Mix.data(), Factor, Frames);
        for (std::size_t I = 0; I < Buffer.size(); ++I) {
          ASSERT_EQ(Buffer[I].Left, Expected[I].Left) << Frames << " frames, factor " << Factor << ", frame " << I;
          ASSERT_EQ(Buffer[I].Right, Expected[I].Right) << Frames << " frames, factor " << Factor << ", frame " << I;
        }
      }
}

// The echo in stretches between the wrapping points of its read and write positions: against the
// recurrence frame by frame, with the write ahead of, behind or level with the read, values that
// wrap, and both the AVX2 and the plain form.
TEST(SynthVoices, TheDelayLineMatchesItsRecurrenceAcrossBothWraps) {
  constexpr std::int32_t Line = TDelayLine::DelayFrames;
  std::mt19937 Draw(5);
  const auto Any = [&] { return static_cast<std::int32_t>(Draw()); };
  // With the write 63 or 5 frames ahead, the read reaches frames written in the same call, so a
  // stretch must not run past that gap. With the write level or behind, the old frame must be read
  // before it is overwritten.
  const struct {
    std::int32_t Read, Write, Frames;
  } Cases[] = {{0, 4410, 441}, {Line - 100, Line - 37, 441}, {Line - 3, 2, 300}, {Line - 1, Line - 1, 441},
               {10, 5, 441}, {17, 17, 1}};
  for (const auto Run : {&RunDelay, &RunDelayWithoutAvx2})
    for (const auto& Case : Cases) {
      std::vector<TMixFrame> Buffer(Line), Mix(static_cast<std::size_t>(Case.Frames));
      for (TMixFrame& Frame : Buffer) Frame = {Any(), Any()};
      for (TMixFrame& Frame : Mix) Frame = {Any(), Any()};
      std::vector<TMixFrame> ExpectedBuffer = Buffer, ExpectedMix = Mix;
      std::int32_t Read = Case.Read, Write = Case.Write;
      for (TMixFrame& Frame : ExpectedMix) {
        // The sum goes to the mix and back into the line, which makes each further repeat a
        // quarter of the last.
        Frame = {WrapAdd(ExpectedBuffer[Read].Left / 4, Frame.Left), WrapAdd(ExpectedBuffer[Read].Right / 4, Frame.Right)};
        ExpectedBuffer[Write] = Frame;
        Read = (Read + 1) % Line;
        Write = (Write + 1) % Line;
      }
      // TDelayLine takes Write before Read, the reverse of the order in Cases.
      TDelayLine Delay{Buffer.data(), Case.Write, Case.Read};
      Run(Delay, Mix.data(), Case.Frames);
      EXPECT_EQ(Delay.Read, Read) << Case.Read << " " << Case.Write;
      EXPECT_EQ(Delay.Write, Write) << Case.Read << " " << Case.Write;
      for (std::size_t I = 0; I < Mix.size(); ++I) {
        ASSERT_EQ(Mix[I].Left, ExpectedMix[I].Left) << Case.Read << " " << Case.Write << ", frame " << I;
        ASSERT_EQ(Mix[I].Right, ExpectedMix[I].Right) << Case.Read << " " << Case.Write << ", frame " << I;
      }
      // The whole line is compared, so a write outside the expected stretch shows up too.
      for (std::size_t I = 0; I < Buffer.size(); ++I) {
        ASSERT_EQ(Buffer[I].Left, ExpectedBuffer[I].Left) << Case.Read << " " << Case.Write << ", line frame " << I;
        ASSERT_EQ(Buffer[I].Right, ExpectedBuffer[I].Right) << Case.Read << " " << Case.Write << ", line frame " << I;
      }
    }
}

TEST_F(SynthTest, GlobalLfosAdvanceOncePerSoundingChannel) {
  Synth->Settings.GlobalLfos[0] = {1, 0, LfoRandomSteps, 1.0f};
  Synth->Settings.GlobalLfos[1] = {1, 1, LfoSine, 1.0f};
  TVoice Long = PlainVoice();
  Long.Length = 10;
  Synth->EmitNote(Long, 0, 60, 0);
  Synth->EmitNote(Long, 1, 60, 0);
  Synth->StartPendingNotes();
  Render(441);
  EXPECT_NEAR(Synth->GetGlobalLfo(1).Phase, 0.04f, 1e-7f) << "two sounding channels, two steps";
  // Each step adds 0.8: the second reaches 1.6, passes 1 and leaves 0.6, with a single draw on the
  // way.
  EXPECT_NEAR(Synth->GetGlobalLfo(0).Phase, 0.6f, 1e-6f);
  EXPECT_GE(Synth->GetGlobalLfo(0).Value, 0) << "one random step drawn";
  EXPECT_LT(Synth->GetGlobalLfo(0).Value, 1);
}

} // namespace
} // namespace quor
