// Property documentation of sounds, the mixer and the music sequencer.
#include "tools/schema/property_docs.h"

#include <deque>
#include <string>

namespace quor::tools {
namespace {

// Assembles the audio tables on first use, so that numbered properties such as those of routes and
// channels can be generated in loops. SoundDocs and MixerDocs produce these long lists, and Tables
// joins them with the entries written out by hand, once. Entries hold bare character pointers, so
// a composed string must go through Kept, while a literal can be used directly. The value lists at
// the top are copied into each entry that names them and must be initialised before the first call
// of AudioClassDocs, which rules out calling it from another file's static initialiser.
const std::vector<TEnumValue> Waveforms = {
    {"square", 0, "a square wave"}, {"saw", 1, "a rising saw"}, {"noise", 2, "a new random value every cycle"}};
// Without noise, so the text format finds no name for 2 here; sharing Waveforms would offer a
// value the second oscillator has no wave for.
const std::vector<TEnumValue> Osc2Waveforms = {{"square", 0, "a square wave"}, {"saw", 1, "a rising saw"}};
const std::vector<TEnumValue> LfoStyles = {{"sine", 0, "a sine wave"}, {"random-steps", 1, "a new random value every step"}};
// Lookups compare the numbers, not the positions, so the order here matters only for how the names
// are listed.
const std::vector<TEnumValue> Sources = {
    {"envelope1", 0, "envelope 1"}, {"envelope2", 1, "envelope 2"},          {"lfo1", 2, "the voice's LFO 1"},
    {"lfo2", 3, "the voice's LFO 2"}, {"global-lfo1", 4, "the mixer's LFO 1"}, {"global-lfo2", 5, "the mixer's LFO 2"}};
// Clamps and units stand in the texts because Range and Unit describe a whole property, not one of
// its values. As an example for note, a source of 0.5 with Amount 1 comes to 12 semitones.
const std::vector<TEnumValue> Targets = {
    {"cutoff", 0, "FilterCutoff, clamped to 0..0.99"},
    {"resonance", 1, "FilterResonance, clamped to 0..0.99"},
    {"note", 2, "the note number, 24 semitones per unit"},
    {"lfo1-speed", 3, "Speed of LFO 1, clamped to 0..1"},
    {"lfo2-speed", 4, "Speed of LFO 2, clamped to 0..1"},
    {"mod1-amount", 5, "Amount of route 1, clamped to 0..1"},
    {"mod2-amount", 6, "Amount of route 2, clamped to 0..1"},
    {"mod3-amount", 7, "Amount of route 3, clamped to 0..1"},
    {"mod4-amount", 8, "Amount of route 4, clamped to 0..1"},
    {"osc1-note", 9, "Osc1NoteModifier, in semitones"},
    {"osc2-note", 10, "Osc2NoteModifier, in semitones"},
    {"volume", 11, "Volume times the source, clamped to 0..1"},
    {"pan", 12, "Pan, clamped to 0..1"}};

// Generated names must outlive the tables: a deque never moves its items.
const char* Kept(std::string Text) {
  // In a vector, growth would move the strings, and a short one such as "Mod1Active" may keep its
  // characters inside the string object, leaving earlier pointers dangling.
  static std::deque<std::string> Texts;
  // Equal texts are not shared: each call stores another, which stays until the program ends.
  return Texts.emplace_back(std::move(Text)).c_str();
}

// Gives 43 entries: 13 written out, 16 for four routes, 6 for two envelopes and 8 for two LFOs.
std::vector<TPropertyDoc> SoundDocs() {
  std::vector<TPropertyDoc> Docs = {
      {.Property = "Length", .Meaning = "how long a note sounds when its start gives no length", .Unit = "seconds"},
      {.Property = "Volume", .Meaning = "the voice's volume", .Range = "0 to 1"},
      {.Property = "BaseNoteNr", .Meaning = "added to the note number (69 is 440 Hz)", .Unit = "semitones"},
      {.Property = "Osc1Waveform", .Meaning = "the first oscillator's wave", .Values = Waveforms},
      {.Property = "Osc1NoteModifier", .Meaning = "added to the first oscillator's pitch", .Unit = "semitones"},
      {.Property = "UseOsc2", .Meaning = "whether the second oscillator sounds, added to the first"},
      {.Property = "Osc2Waveform", .Meaning = "the second oscillator's wave; other values silence it", .Values = Osc2Waveforms},
      {.Property = "Osc2NoteModifier", .Meaning = "added to the second oscillator's pitch", .Unit = "semitones"},
      {.Property = "HardSync", .Meaning = "whether the first oscillator restarts the second at each of its cycles"},
      {.Property = "UseFilter", .Meaning = "whether the resonant low-pass filter is on"},
      {.Property = "FilterCutoff", .Meaning = "the filter's cutoff", .Range = "0 to below 1"},
      {.Property = "FilterResonance", .Meaning = "the filter's resonance", .Range = "0 to below 1"},
      {.Property = "Pan", .Meaning = "stereo position: 0 left, 0.5 centre, 1 right", .Range = "0 to 1"},
  };
  // Counts from 1, as the property names do: Mod1Active to Mod4Amount. The bound has to agree with
  // mod1-amount to mod4-amount in Targets.
  for (int Route = 1; Route <= 4; ++Route) {
    const std::string Prefix = "Mod" + std::to_string(Route);
    Docs.push_back({.Property = Kept(Prefix + "Active"), .Meaning = Kept("whether modulation route " + std::to_string(Route) + " applies")});
    Docs.push_back({.Property = Kept(Prefix + "Source"), .Meaning = "what the route reads", .Values = Sources});
    // Only the name is composed here; the meaning is a literal and outlives the tables without
    // Kept.
    Docs.push_back({.Property = Kept(Prefix + "Target"), .Meaning = "what the route writes: its value at the note's start plus the source times Amount", .Values = Targets});
    Docs.push_back({.Property = Kept(Prefix + "Amount"), .Meaning = "the factor of the source value"});
  }
  // Env1 and Env2 are what the sources envelope1 and envelope2 refer to.
  for (int Envelope = 1; Envelope <= 2; ++Envelope) {
    const std::string Prefix = "Env" + std::to_string(Envelope);
    Docs.push_back({.Property = Kept(Prefix + "Active"), .Meaning = "whether the envelope runs (a route makes it act)"});
    Docs.push_back({.Property = Kept(Prefix + "AttackTime"), .Meaning = "time to rise from 0 to 1", .Unit = "seconds"});
    Docs.push_back({.Property = Kept(Prefix + "ReleaseTime"), .Meaning = "time to fall back to 0 at the note's end", .Unit = "seconds"});
  }
  // These belong to the voice, and routes read them as lfo1 and lfo2; the mixer's LFOs are
  // documented in MixerDocs.
  for (int Lfo = 1; Lfo <= 2; ++Lfo) {
    const std::string Prefix = "Lfo" + std::to_string(Lfo);
    Docs.push_back({.Property = Kept(Prefix + "Active"), .Meaning = "whether the voice's LFO runs (a route makes it act)"});
    Docs.push_back({.Property = Kept(Prefix + "Bipolar"), .Meaning = "whether it swings from -1 to 1 instead of 0 to 1"});
    Docs.push_back({.Property = Kept(Prefix + "Style"), .Meaning = "the LFO's shape", .Values = LfoStyles});
    Docs.push_back({.Property = Kept(Prefix + "Speed"), .Meaning = "1 is 20 Hz for the sine, 40 steps per second for random steps"});
  }
  return Docs;
}

// Gives 72 entries: four for each of 16 channels and four for each of two shared LFOs.
std::vector<TPropertyDoc> MixerDocs() {
  std::vector<TPropertyDoc> Docs;
  // Channels count from 0, unlike routes, envelopes and LFOs, so the names run from Channel0 to
  // Channel15 and match the range of PlaySound's Channel.
  for (int Channel = 0; Channel < 16; ++Channel) {
    const std::string Prefix = "Channel" + std::to_string(Channel);
    Docs.push_back({.Property = Kept(Prefix + "Active"), .Meaning = Kept("whether channel " + std::to_string(Channel) + " plays")});
    Docs.push_back({.Property = Kept(Prefix + "Volume"), .Meaning = "the channel's volume", .Range = "0 to 1"});
    Docs.push_back({.Property = Kept(Prefix + "UseDelay"), .Meaning = "whether the channel echoes, at a quarter of the level each time"});
    Docs.push_back({.Property = Kept(Prefix + "DelayLength"), .Meaning = "the echo's delay: 1 is 2 seconds", .Range = "0 to 1"});
  }
  // The Global prefix tells these names from the Lfo1 and Lfo2 of a sound; routes reach them as
  // global-lfo1 and global-lfo2.
  for (int Lfo = 1; Lfo <= 2; ++Lfo) {
    const std::string Prefix = "GlobalLfo" + std::to_string(Lfo);
    Docs.push_back({.Property = Kept(Prefix + "Active"), .Meaning = "whether the LFO shared by all voices runs while a voice sounds"});
    Docs.push_back({.Property = Kept(Prefix + "Bipolar"), .Meaning = "whether it swings from -1 to 1 instead of 0 to 1"});
    Docs.push_back({.Property = Kept(Prefix + "Style"), .Meaning = "the LFO's shape", .Values = LfoStyles});
    Docs.push_back({.Property = Kept(Prefix + "Speed"), .Meaning = "1 is 20 Hz for the sine, 40 steps per second for random steps"});
  }
  return Docs;
}

// The lengths in these texts combine: a Pattern with Length 2 lasts 16 << 2 = 64 steps, which at
// Tempo 1 and 0.25 seconds a step is 16 seconds. A TrackEntry's RepeatCount counts extra rounds,
// so 0 plays the pattern once.
const std::vector<TClassDocs>& Tables() {
  // A static local is built once, even if several threads arrive together. DocIndex keeps
  // addresses of the entries inside, so the vectors must not be altered later.
  static const std::vector<TClassDocs> Built = {
      {"Sound", SoundDocs()},
      {"PlaySound",
       {{.Property = "Sound", .Meaning = "the sound to play; none plays nothing"},
        {.Property = "NoteNr", .Meaning = "the note number (69 is 440 Hz), added to the sound's BaseNoteNr", .Unit = "semitones"},
        {.Property = "Channel", .Meaning = "the synthesizer channel", .Range = "0 to 15"}}},
      {"AudioMixer", MixerDocs()},
      {"Music",
       {{.Property = "Instruments", .Meaning = "the sounds that notes pick by position"},
        {.Property = "Patterns", .Meaning = "components kept with the music, such as the patterns entries refer to"},
        {.Property = "Tracks", .Meaning = "the tracks, played in parallel"},
        {.Property = "Tempo", .Meaning = "speed factor: a step lasts 0.25 / Tempo seconds"}}},
      {"Track", {{.Property = "Entries", .Meaning = "the entries, played one after another"}}},
      {"TrackEntry",
       {{.Property = "Pattern", .Meaning = "the pattern to play; none gives 16 silent steps"},
        {.Property = "RepeatCount",
          .Meaning = "extra repetitions of the pattern; forever (2147483647) never ends",
          .Range = "at least 0",
          .Syntax = TValueSyntax::IterationCount}}},
      {"Pattern",
       {{.Property = "Notes", .Meaning = "the notes, one per step"},
        {.Property = "Length", .Meaning = "size code: the pattern lasts 16 steps shifted left by it", .Range = "0 to 31"}}},
      {"Note",
       {{.Property = "NoteNr", .Meaning = "the note number; 0 is a rest", .Unit = "semitones"},
        {.Property = "SoundIndex", .Meaning = "the position of the sound in the music's Instruments"},
        {.Property = "Length", .Meaning = "how long the note sounds, less 25 ms", .Unit = "steps"}}},
      {"MusicControl",
       {{.Property = "Kind",
         .Meaning = "what the command does",
         .Values = {{"play", 0, "starts Music from its beginning"}, {"stop", 1, "stops the current music"}}},
        {.Property = "Music", .Meaning = "the music to play"}}},
  };
  return Built;
}

} // namespace

// Tables must go on returning a reference: the span copies nothing, and over a temporary vector it
// would dangle as soon as this returns.
std::span<const TClassDocs> AudioClassDocs() { return Tables(); }

} // namespace quor::tools
