// The synthesizer's voice record and its parts: envelopes, LFOs and modulation routes.
#pragma once

#include <cstdint>

namespace quor {

// Oscillator waveforms. Oscillator 2 knows only square and saw; any other value silences it.
enum TWaveform : std::uint8_t { WaveSquare = 0, WaveSaw = 1, WaveNoise = 2 };
enum TEnvelopeState : std::uint8_t { EnvelopeStart = 0, EnvelopeAttack, EnvelopeSustain, EnvelopeRelease, EnvelopeFinished };
enum TLfoStyle : std::uint8_t { LfoSine = 0, LfoRandomSteps = 1 };

// Modulation sources; any other value reads 0.
enum TModulationSource : std::uint8_t {
  SourceEnvelope1 = 0, SourceEnvelope2, SourceLfo1, SourceLfo2, SourceGlobalLfo1, SourceGlobalLfo2,
};
// Modulation targets; values above TargetPan do nothing.
enum TModulationTarget : std::uint8_t {
  TargetFilterCutoff = 0, TargetFilterResonance, TargetNoteNr, TargetLfo1Speed, TargetLfo2Speed,
  TargetMod1Amount, TargetMod2Amount, TargetMod3Amount, TargetMod4Amount,
  TargetOsc1NoteModifier, TargetOsc2NoteModifier, TargetVolume, TargetPan,
};

struct TEnvelope {
  std::uint8_t Active = 0;
  float AttackTime = 0;   // seconds from 0 to 1
  float ReleaseTime = 0;  // seconds
  std::uint8_t State = EnvelopeStart;
  float Rate = 0;  // change of Value per second in the current state
  float Value = 0;

  bool operator==(const TEnvelope&) const = default;
};

struct TLfo {
  std::uint8_t Active = 0;
  std::uint8_t Bipolar = 0;  // -1..1 instead of 0..1
  std::uint8_t Style = LfoSine;
  float Speed = 0;  // 1.0 = 20 Hz sine, 40 random steps per second
  float Value = 0;
  float Phase = 0;  // seconds (sine) or step fraction (random)

  bool operator==(const TLfo&) const = default;
};

struct TModulation {
  std::uint8_t Active = 0;
  std::uint8_t Source = 0;
  std::uint8_t Target = 0;
  float Amount = 0;
  float Base = 0;  // the target's value when the note started

  bool operator==(const TModulation&) const = default;
};

// One sounding note, or the template of a sound that every note of it copies.
struct TVoice {
  std::uint8_t Active = 0;
  float NoteNr = 0;
  float Elapsed = 0;  // seconds since the note started
  float Volume = 0;
  float Length = 0;      // seconds the note sounds
  float BaseNoteNr = 0;  // semitones added for both oscillators
  std::uint8_t Osc1Waveform = WaveSquare;
  float Osc1NoteModifier = 0;
  float Osc1Frequency = 0;  // derived, Hz
  std::int32_t Osc1Phase = 0;  // one cycle is the whole 32-bit range
  std::int32_t Osc1PhaseStep = 0;
  std::uint8_t Osc2Waveform = WaveSquare;
  float Osc2NoteModifier = 0;
  float Osc2Frequency = 0;
  std::int32_t Osc2Phase = 0;
  std::int32_t Osc2PhaseStep = 0;
  TEnvelope Envelopes[2];
  std::uint8_t UseOsc2 = 0;
  std::uint8_t HardSync = 0;  // oscillator 1 restarts oscillator 2
  std::uint8_t UseFilter = 0;
  float FilterCutoff = 0;
  float FilterResonance = 0;
  TModulation Modulations[4];
  TLfo Lfos[2];
  float Pan = 0;  // 0 left, 0.5 centre, 1 right
  // Derived at every control update; gains have 6 fractional bits, the filter's 8.
  std::int32_t VolumeFactor = 0;
  std::int32_t LeftGain = 0;
  std::int32_t RightGain = 0;
  std::int32_t FilterFeedback = 0;
  std::int32_t FilterCoefficient = 0;
  std::int32_t FilterState1 = 0;
  std::int32_t FilterState2 = 0;
  TVoice* Next = nullptr;  // the next voice of the same channel

  // Field by field: the padding between the byte and float fields holds anything.
  bool operator==(const TVoice&) const = default;
};

} // namespace quor
