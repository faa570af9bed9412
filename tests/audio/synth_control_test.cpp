// The synthesizer's control rate: pitch, gains and filter values, envelopes, LFOs and modulation routes.
#include "audio/synth_control.h"
#include "math/random.h"
#include "tests/audio/synth_fixture.h"

#include <cmath>

namespace quor {
namespace {

using test::PlainVoice;

const TLfo NoGlobalLfos[2] = {};

TEST(SynthDerivedValues, PitchGainsAndFilterCoefficients) {
  const struct {
    float NoteNr, BaseNoteNr, Modifier;
    float Hz;
    std::int32_t PhaseStep;  // 0: not checked
  } Cases[] = {
      {69, 0, 0, 440, 85704563}, {0, 69, 0, 440, 85704563}, {57, 0, 0, 220, 42852281},
      {42, 0, 0, 92.4986f, 0},   {60, 0, 9, 440, 85704563},
      // A fractional note: its distance from 69 is rounded once, after the base note is added.
      {0.3f, 69, 0, 447.691f, 87202647},
  };
  for (const auto& Case : Cases) {
    TVoice Voice = PlainVoice();
    Voice.NoteNr = Case.NoteNr;
    Voice.BaseNoteNr = Case.BaseNoteNr;
    Voice.Osc1NoteModifier = Case.Modifier;
    UpdateDerivedValues(Voice);
    EXPECT_NEAR(Voice.Osc1Frequency, Case.Hz, 0.001f) << Case.NoteNr;
    if (Case.PhaseStep) {
      EXPECT_EQ(Voice.Osc1PhaseStep, Case.PhaseStep) << Case.NoteNr;
    }
    EXPECT_EQ(Voice.Osc2PhaseStep, 0) << "oscillator 2 is off";
  }
  TVoice Voice = PlainVoice();
  Voice.NoteNr = 69;
  Voice.UseOsc2 = 1;
  Voice.Osc2NoteModifier = 12;
  Voice.UseFilter = 1;
  Voice.FilterCutoff = 0.54f;
  Voice.FilterResonance = 0.25f;
  Voice.Volume = 0.5f;
  UpdateDerivedValues(Voice);
  EXPECT_FLOAT_EQ(Voice.Osc2Frequency, 880);
  EXPECT_EQ(Voice.FilterCoefficient, 138);
  EXPECT_EQ(Voice.FilterFeedback, 203);
  EXPECT_EQ(Voice.VolumeFactor, 32);
  EXPECT_EQ(Voice.LeftGain, 45);
  EXPECT_EQ(Voice.RightGain, 45);
  Voice.Pan = 0;
  UpdateDerivedValues(Voice);
  EXPECT_EQ(Voice.LeftGain, 64);
  EXPECT_EQ(Voice.RightGain, 0);
}

// Envelope 1 of a voice after its note starts and after each of Ticks ticks of the synthesizer.
class SynthEnvelope : public test::SynthTest {
protected:
  std::vector<TEnvelope> Ticks(const TVoice& Sound, int Count) {
    Play(Sound);
    std::vector<TEnvelope> States{Synth->GetVoice(0).Envelopes[0]};
    for (int I = 0; I < Count; ++I) {
      Render(TickFrames);
      States.push_back(Synth->GetVoice(0).Envelopes[0]);
    }
    return States;
  }
};

TEST_F(SynthEnvelope, AttackSustainAndReleaseReachZeroAsTheNoteEnds) {
  TVoice Voice = PlainVoice();
  Voice.Envelopes[0] = {1, 0.1f, 0.2f};
  const std::vector<TEnvelope> States = Ticks(Voice, 52);
  EXPECT_EQ(States[0].State, EnvelopeAttack);
  EXPECT_EQ(States[0].Value, 0);
  const float Attack[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
  for (int Tick = 1; Tick <= 5; ++Tick) EXPECT_NEAR(States[Tick].Value, Attack[Tick - 1], 1e-6f) << Tick;
  // Five steps of 0.2 in float fall just short of 1; the sixth holds it there.
  EXPECT_EQ(States[6].Value, 1);
  EXPECT_EQ(States[6].State, EnvelopeSustain);
  // Elapsed is 0.69999987 after 35 ticks and 0.71999985 after 36: the first tick at which it is
  // at least 0.7 starts the release, at rate 1 / (1 - 0.72).
  EXPECT_EQ(States[35].State, EnvelopeSustain);
  EXPECT_EQ(States[36].State, EnvelopeRelease);
  EXPECT_EQ(States[36].Value, 1);
  EXPECT_NEAR(States[36].Rate, 3.57143f, 1e-4f);
  EXPECT_NEAR(States[37].Value, 0.928571f, 1e-5f);
  EXPECT_NEAR(States[43].Value, 0.5f, 1e-5f);
  EXPECT_NEAR(States[50].Value, 0, 1e-5f);
  EXPECT_EQ(Synth->GetVoice(0).Elapsed, 1) << "the last, shortened step ends on the length";
  EXPECT_FALSE(Synth->GetVoice(0).Active) << "and the tick after it frees the voice";
}

TEST_F(SynthEnvelope, ShortNotesAndAMissingReleaseTime) {
  TVoice Short = PlainVoice();
  Short.Length = 0.1f;
  Short.Envelopes[0] = {1, 0.0f, 0.2f};  // the note is no longer than the release
  const std::vector<TEnvelope> Falling = Ticks(Short, 2);
  EXPECT_EQ(Falling[0].State, EnvelopeRelease);
  EXPECT_EQ(Falling[0].Value, 1);
  EXPECT_FLOAT_EQ(Falling[0].Rate, 10);
  EXPECT_NEAR(Falling[1].Value, 0.8f, 1e-6f);

  Synth = std::make_unique<TSynthesizer>();
  TVoice NoRelease = PlainVoice();
  NoRelease.Length = 0.1f;
  NoRelease.Envelopes[0] = {1, 0.0f, 0.0f};
  const std::vector<TEnvelope> Rising = Ticks(NoRelease, 6);
  EXPECT_EQ(Rising[0].Value, 1) << "no attack time: full value at once";
  EXPECT_EQ(Rising[1].State, EnvelopeSustain);
  // At the end of the sustain (the last, shortened step reaches the length exactly) the value
  // drops to 0, to rise at 1 per second until the voice ends.
  EXPECT_EQ(Rising[5].State, EnvelopeSustain);
  EXPECT_EQ(Rising[6].State, EnvelopeRelease);
  EXPECT_EQ(Rising[6].Value, 0);
  EXPECT_EQ(Rising[6].Rate, -1);
}

TEST(SynthLfo, SineAndRandomSteps) {
  TLfo Sine{1, 0, LfoSine, 1.0f};
  StepLfo(Sine, 0.0125f);  // a quarter of a 20 Hz period
  EXPECT_NEAR(Sine.Value, 1.0f, 1e-5f);
  Sine.Bipolar = 1;
  StepLfo(Sine, 0.025f);  // three quarters
  EXPECT_NEAR(Sine.Value, -1.0f, 1e-5f);

  TLfo Steps{1, 1, LfoRandomSteps, 1.0f};
  const std::uint32_t Seed = RandomGenerator().GetSeed();
  StepLfo(Steps, 0.02f);
  EXPECT_NEAR(Steps.Phase, 0.8f, 1e-6f);
  EXPECT_EQ(RandomGenerator().GetSeed(), Seed) << "no draw before the phase passes 1";
  StepLfo(Steps, 0.02f);
  TRandomGenerator Expected(Seed);
  EXPECT_NEAR(Steps.Phase, 0.6f, 1e-6f);
  EXPECT_FLOAT_EQ(Steps.Value, 1.0f - 2.0f * Expected.Next()) << "bipolar: 1 - 2 x Random from the shared generator";

  TLfo Unknown{1, 0, 7, 1.0f, 0.5f, 0.25f};
  StepLfo(Unknown, 0.02f);
  EXPECT_EQ(Unknown.Value, 0.5f);
  EXPECT_EQ(Unknown.Phase, 0.25f);
}

using TField = float* (*)(TVoice&);

// Route 1 from envelope 1, which without attack time gives 1 at once: e = Amount.
TEST(SynthModulation, EveryTargetWithItsClamp) {
  const struct {
    std::uint8_t Target;
    TField Field;
    float Start, Amount, Expected;
  } Cases[] = {
      {TargetFilterCutoff, [](TVoice& V) { return &V.FilterCutoff; }, 0.5f, 0.7f, 0.99f},
      {TargetFilterResonance, [](TVoice& V) { return &V.FilterResonance; }, 0.2f, -0.5f, 0},
      {TargetNoteNr, [](TVoice& V) { return &V.NoteNr; }, 60, 0.5f, 72},  // 24 semitones per unit
      {TargetLfo1Speed, [](TVoice& V) { return &V.Lfos[0].Speed; }, 0.5f, 0.25f, 0.75f},
      {TargetLfo2Speed, [](TVoice& V) { return &V.Lfos[1].Speed; }, 0.9f, 0.5f, 1},
      {TargetMod1Amount, [](TVoice& V) { return &V.Modulations[0].Amount; }, 0.3f, 0.3f, 0.6f},
      {TargetMod2Amount, [](TVoice& V) { return &V.Modulations[1].Amount; }, 0, -0.4f, 0},
      {TargetOsc1NoteModifier, [](TVoice& V) { return &V.Osc1NoteModifier; }, -3, 5, 2},
      {TargetOsc2NoteModifier, [](TVoice& V) { return &V.Osc2NoteModifier; }, 1, -4, -3},
      {TargetVolume, [](TVoice& V) { return &V.Volume; }, 0.8f, 0.5f, 0.4f},  // a product
      {TargetVolume, [](TVoice& V) { return &V.Volume; }, 0.8f, 2, 1},
      {TargetPan, [](TVoice& V) { return &V.Pan; }, 0.5f, 0.75f, 1},
  };
  for (const auto& Case : Cases) {
    TVoice Voice = PlainVoice();
    Voice.Envelopes[0].Active = 1;
    Voice.Modulations[0] = {1, SourceEnvelope1, Case.Target, Case.Amount};
    if (Case.Target != TargetMod1Amount) *Case.Field(Voice) = Case.Start;
    RecordModulationBases(Voice);
    EXPECT_FLOAT_EQ(Voice.Modulations[0].Base, Case.Start) << int(Case.Target);
    ControlUpdate(Voice, 0, NoGlobalLfos);
    EXPECT_FLOAT_EQ(*Case.Field(Voice), Case.Expected) << int(Case.Target);
    ControlUpdate(Voice, 0.02f, NoGlobalLfos);
    if (Case.Target != TargetMod1Amount) {
      EXPECT_FLOAT_EQ(*Case.Field(Voice), Case.Expected) << "routes write from their Base, never accumulate";
    }
  }
  TVoice Beyond = PlainVoice();
  Beyond.Modulations[0] = {1, SourceEnvelope1, 13, 1, 5};
  RecordModulationBases(Beyond);
  EXPECT_EQ(Beyond.Modulations[0].Base, 0);
}

TEST(SynthModulation, SourcesAndTheOrderOfRoutes) {
  const TLfo Globals[2] = {{0, 0, 0, 0, 0.25f}, {0, 0, 0, 0, 0.75f}};
  for (std::uint8_t Source = SourceGlobalLfo1; Source <= 6; ++Source) {
    TVoice Voice = PlainVoice();
    Voice.Modulations[0] = {1, Source, TargetPan, 1};
    Voice.Pan = 0;
    RecordModulationBases(Voice);
    ControlUpdate(Voice, 0, Globals);
    EXPECT_FLOAT_EQ(Voice.Pan, Source == SourceGlobalLfo1 ? 0.25f : Source == SourceGlobalLfo2 ? 0.75f : 0) << int(Source);
  }
  // Route 1 sets route 2's amount, which takes effect in the same update.
  TVoice Voice = PlainVoice();
  Voice.Envelopes[0].Active = 1;
  Voice.Modulations[0] = {1, SourceEnvelope1, TargetMod2Amount, 0.5f};
  Voice.Modulations[1] = {1, SourceEnvelope1, TargetVolume, 0};
  RecordModulationBases(Voice);
  ControlUpdate(Voice, 0, NoGlobalLfos);
  EXPECT_FLOAT_EQ(Voice.Volume, 0.5f);
}

} // namespace
} // namespace quor
