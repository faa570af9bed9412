// Control-rate updates of a voice: everything in the synthesizer that needs floating point.
#include "audio/synth_control.h"

#include "math/int32_arithmetic.h"
#include "math/quor_math.h"
#include "math/random.h"

#include <cmath>
#include <numbers>

namespace quor {
namespace {

// The field a route writes, or none for targets above the last.
float* ModulationTarget(TVoice& Voice, std::uint8_t Target) {
  switch (Target) {
  case TargetFilterCutoff: return &Voice.FilterCutoff;
  case TargetFilterResonance: return &Voice.FilterResonance;
  case TargetNoteNr: return &Voice.NoteNr;
  case TargetLfo1Speed: return &Voice.Lfos[0].Speed;
  case TargetLfo2Speed: return &Voice.Lfos[1].Speed;
  case TargetMod1Amount:
  case TargetMod2Amount:
  case TargetMod3Amount:
  // Relies on the four amount targets being consecutive: TargetMod3Amount - TargetMod1Amount is 2,
  // the third route.
  case TargetMod4Amount: return &Voice.Modulations[Target - TargetMod1Amount].Amount;
  case TargetOsc1NoteModifier: return &Voice.Osc1NoteModifier;
  case TargetOsc2NoteModifier: return &Voice.Osc2NoteModifier;
  case TargetVolume: return &Voice.Volume;
  case TargetPan: return &Voice.Pan;
  default: return nullptr;
  }
}

// Works from the recorded base and not from the target's current value, so modulation does not
// pile up from one update to the next.
float ModulatedValue(std::uint8_t Target, float Base, float E) {
  switch (Target) {
  case TargetFilterCutoff:
  // The limit of 0.99 keeps 1 - cutoff above 0, as UpdateDerivedValues divides by it.
  case TargetFilterResonance: return Clamp(Base + E, 0.0f, 0.99f);
  // A base of 60 with E = 0.5 gives 72, one octave up.
  case TargetNoteNr: return Base + E * 24.0f;
  case TargetOsc1NoteModifier:
  case TargetOsc2NoteModifier: return Base + E;
  case TargetVolume: return Clamp(Base * E, 0.0f, 1.0f);  // a product, not a sum
  default: return Clamp(Base + E, 0.0f, 1.0f);
  }
}

// An unknown source's 0 leaves a sum at its base, but silences a route to the volume, which is a
// product.
float SourceValue(const TVoice& Voice, std::uint8_t Source, const TLfo (&GlobalLfos)[2]) {
  switch (Source) {
  case SourceEnvelope1: return Voice.Envelopes[0].Value;
  case SourceEnvelope2: return Voice.Envelopes[1].Value;
  case SourceLfo1: return Voice.Lfos[0].Value;
  case SourceLfo2: return Voice.Lfos[1].Value;
  case SourceGlobalLfo1: return GlobalLfos[0].Value;
  case SourceGlobalLfo2: return GlobalLfos[1].Value;
  default: return 0.0f;
  }
}

// A cycle spans about 2^32 phase units, so 440 Hz advances the phase by some 85.7 million per
// frame.
std::int32_t PhaseStep(float Frequency) {
  return RoundToLow32Bits(double(Frequency) / SampleRate * 2.0 * 2147483647.0);
}

// Distance and modifier are in semitones from 440 Hz: a sum of 12 gives 880 Hz.
float OscillatorFrequency(float NoteDistance, float Modifier) {
  return Power(2.0f, (NoteDistance + Modifier) / 12.0f) * 440.0f;
}

} // namespace

void StepEnvelope(TEnvelope& Envelope, float Length, float Elapsed, float Dt) {
  switch (Envelope.State) {
  case EnvelopeStart:
    // A note no longer than its release skips the attack and fades from 1 over its whole length:
    // 0.1 s gives a rate of 10.
    if (Length > Envelope.ReleaseTime) {
      Envelope.State = EnvelopeAttack;
      if (Envelope.AttackTime > 0) {
        Envelope.Rate = 1.0f / Envelope.AttackTime;
        Envelope.Value = 0;
      } else {
        // The next call finds 1 already reached and goes on to sustain.
        Envelope.Value = 1;
      }
    } else {
      Envelope.State = EnvelopeRelease;
      Envelope.Value = 1;
      Envelope.Rate = 1.0f / Length;
    }
    break;
  case EnvelopeAttack:
    Envelope.Value = Envelope.Value + Envelope.Rate * Dt;
    if (Envelope.Value >= 1) {
      Envelope.Value = 1;
      Envelope.State = EnvelopeSustain;
    }
    break;
  case EnvelopeSustain:
    if (Length - Envelope.AttackTime - Envelope.ReleaseTime > Elapsed) break;
    Envelope.State = EnvelopeRelease;
    if (Envelope.ReleaseTime > 0) {
      // The rate comes from the time really left, so the fade fits the note. With length 1, attack
      // 0.1 and release 0.2, release starts at about 0.7 and falls at 1 / 0.3 per second.
      Envelope.Rate = 1.0f / (Length - Elapsed);
    } else {
      // A negative rate: the value then rises at 1 per second until the voice ends.
      Envelope.Value = 0;
      Envelope.Rate = -1;
    }
    break;
  case EnvelopeRelease:
    Envelope.Value = Envelope.Value - Envelope.Rate * Dt;
    if (Envelope.Value < 0) {
      Envelope.Value = 0;
      Envelope.State = EnvelopeFinished;
    }
    break;
  default: break;
  }
}

void StepLfo(TLfo& Lfo, float Dt) {
  switch (Lfo.Style) {
  case LfoSine:
    Lfo.Phase = Lfo.Phase + Dt;
    // Speed scales the whole accumulated phase, so changing it during a note also moves the
    // position within the wave. Speed 0.5 at phase 0.025 is a quarter cycle, the peak.
    Lfo.Value = static_cast<float>(std::sin(double(Lfo.Phase) * double(Lfo.Speed) * 20.0 * 2.0 * std::numbers::pi));
    if (!Lfo.Bipolar) Lfo.Value = Lfo.Value * 0.5f + 0.5f;
    break;
  case LfoRandomSteps:
    Lfo.Phase = Lfo.Phase + Lfo.Speed * 40.0f * Dt;
    if (Lfo.Phase > 1) {
      // Keeps the fraction: at speed 0.5 a 0.02 s update adds 0.4, and 1.2 becomes 0.2. Several
      // whole steps in one update still draw one value; between draws the old value holds.
      Lfo.Phase = Lfo.Phase - std::trunc(Lfo.Phase);
      Lfo.Value = Random();
      if (Lfo.Bipolar) Lfo.Value = 1.0f - 2.0f * Lfo.Value;
    }
    break;
  default: break;
  }
}

// Has to run before the note's first ControlUpdate, which overwrites the targets; later it would
// record modulated values as bases.
void RecordModulationBases(TVoice& Voice) {
  for (TModulation& Route : Voice.Modulations) {
    if (!Route.Active) continue;
    const float* const Target = ModulationTarget(Voice, Route.Target);
    Route.Base = Target ? *Target : 0.0f;
  }
}

// Envelopes and LFOs step first so that the routes read this update's values. Elapsed is only read
// here, and UpdateDerivedValues must follow for the new parameters to reach the gains and phase
// steps.
void ControlUpdate(TVoice& Voice, float Dt, const TLfo (&GlobalLfos)[2]) {
  for (TEnvelope& Envelope : Voice.Envelopes)
    if (Envelope.Active) StepEnvelope(Envelope, Voice.Length, Voice.Elapsed, Dt);
  for (TLfo& Lfo : Voice.Lfos)
    if (Lfo.Active) StepLfo(Lfo, Dt);
  for (const TModulation& Route : Voice.Modulations) {
    if (!Route.Active) continue;
    float* const Target = ModulationTarget(Voice, Route.Target);
    // The amount is read here, so an earlier route's change to it takes effect at once.
    const float E = SourceValue(Voice, Route.Source, GlobalLfos) * Route.Amount;
    // Two routes to one target do not add up: the later write replaces the earlier.
    if (Target) *Target = ModulatedValue(Route.Target, Route.Base, E);
  }
}

void UpdateDerivedValues(TVoice& Voice) {
  Voice.VolumeFactor = TruncToInt32(double(Voice.Volume) * 64.0);
  // Square roots keep the summed power of both sides constant: pan 0.25 gives 55 left and 32
  // right. Pan must lie in 0..1, or a root has no real value.
  Voice.LeftGain = TruncToInt32(std::sqrt(1.0 - double(Voice.Pan)) * 64.0);
  Voice.RightGain = TruncToInt32(std::sqrt(double(Voice.Pan)) * 64.0);
  // One rounding of the whole sum: a fractional note number keeps its fraction next to 69.
  const auto NoteDistance = static_cast<float>(double(Voice.NoteNr) - 69.0 + double(Voice.BaseNoteNr));
  Voice.Osc1Frequency = OscillatorFrequency(NoteDistance, Voice.Osc1NoteModifier);
  Voice.Osc1PhaseStep = PhaseStep(Voice.Osc1Frequency);
  if (Voice.UseOsc2) {
    Voice.Osc2Frequency = OscillatorFrequency(NoteDistance, Voice.Osc2NoteModifier);
    Voice.Osc2PhaseStep = PhaseStep(Voice.Osc2Frequency);
  }
  if (Voice.UseFilter) {
    const double C = Voice.FilterCutoff, R = Voice.FilterResonance;
    // Cutoff must be below 1 here. Cutoff 0.5 with resonance 0.5 gives (0.5 + 1) x 256 = 384, and
    // a coefficient of 128.
    Voice.FilterFeedback = RoundToInt32((R + R / (1.0 - C)) * 256.0);
    Voice.FilterCoefficient = RoundToInt32(C * 256.0);
  }
}

} // namespace quor
