// Property documentation of sounds, music and the mixer.
#include "tools/property_docs.h"

namespace quor::tools {
namespace {

// Gives the text tools the wording, ranges and named values for properties of sounds, the mixer,
// sound playback, notes and music control. The shared value lists stand above Tables because its
// entries copy them during start-up, and objects of one source file are initialised in the order
// written; a list moved below would be copied before it is filled. AudioClassDocs passes the
// finished array on as a view.
const std::vector<TEnumValue> LfoStyles{{"sine", 0, "a sine wave"}, {"random-steps", 1, "a new random value each cycle"}};

// Values 0 to 3 belong to one voice, 4 and 5 are the two global LFOs. All four modulation source
// properties copy this list, so a changed name or number changes every one of them.
const std::vector<TEnumValue> ModulationSources{
    {"envelope1", 0, "envelope 1 of the voice"}, {"envelope2", 1, "envelope 2 of the voice"},
    {"lfo1", 2, "LFO 1 of the voice"},           {"lfo2", 3, "LFO 2 of the voice"},
    {"global-lfo1", 4, "global LFO 1"},          {"global-lfo2", 5, "global LFO 2"},
};

// Targets 5 to 8 are the amounts of the modulations, so one modulation can drive the strength of
// another. For the note target, a contribution of 0.5 shifts the pitch by 0.5 * 24 = 12 semitones,
// one octave.
const std::vector<TEnumValue> ModulationTargets{
    {"filter-cutoff", 0, "FilterCutoff"},          {"filter-resonance", 1, "FilterResonance"},
    {"note", 2, "the note, 24 semitones per unit"}, {"lfo1-speed", 3, "speed of LFO 1"},
    {"lfo2-speed", 4, "speed of LFO 2"},           {"mod1-amount", 5, "Amount of modulation 1"},
    {"mod2-amount", 6, "Amount of modulation 2"},  {"mod3-amount", 7, "Amount of modulation 3"},
    {"mod4-amount", 8, "Amount of modulation 4"},  {"osc1-note", 9, "Osc1NoteModifier"},
    {"osc2-note", 10, "Osc2NoteModifier"},         {"volume", 11, "Volume, multiplied"},
    {"pan", 12, "Pan"},
};

// Designated initialisers must keep the order in which the members are declared. Osc2Waveform has
// its own list because noise is a value of oscillator 1 alone.
const TClassDocs Tables[] = {
    {"Sound",
     {
         {.Property = "Osc1Waveform",
          .Meaning = "waveform of oscillator 1",
          .Values = {{"square", 0, "a square wave"}, {"saw", 1, "a sawtooth"}, {"noise", 2, "white noise"}}},
         {.Property = "Osc2Waveform",
          .Meaning = "waveform of oscillator 2",
          .Values = {{"square", 0, "a square wave"}, {"saw", 1, "a sawtooth"}}},
         {.Property = "Mod1Source", .Meaning = "what drives modulation 1", .Values = ModulationSources},
         {.Property = "Mod1Target", .Meaning = "what modulation 1 changes", .Values = ModulationTargets},
         {.Property = "Mod2Source", .Meaning = "what drives modulation 2", .Values = ModulationSources},
         {.Property = "Mod2Target", .Meaning = "what modulation 2 changes", .Values = ModulationTargets},
         {.Property = "Mod3Source", .Meaning = "what drives modulation 3", .Values = ModulationSources},
         {.Property = "Mod3Target", .Meaning = "what modulation 3 changes", .Values = ModulationTargets},
         {.Property = "Mod4Source", .Meaning = "what drives modulation 4", .Values = ModulationSources},
         {.Property = "Mod4Target", .Meaning = "what modulation 4 changes", .Values = ModulationTargets},
         {.Property = "Lfo1Style", .Meaning = "shape of LFO 1", .Values = LfoStyles},
         {.Property = "Lfo2Style", .Meaning = "shape of LFO 2", .Values = LfoStyles},
         {.Property = "Pan", .Meaning = "position between the speakers", .Range = "0 left to 1 right"},
     }},
    {"AudioMixer",
     {
         {.Property = "GlobalLfo1Style", .Meaning = "shape of global LFO 1", .Values = LfoStyles},
         {.Property = "GlobalLfo2Style", .Meaning = "shape of global LFO 2", .Values = LfoStyles},
     }},
    {"PlaySound", {{.Property = "Channel", .Meaning = "the synthesizer channel", .Range = "0 to 15"}}},
    {"Note",
     {
         {.Property = "NoteNr", .Meaning = "the note; 0 is a rest"},
         {.Property = "SoundIndex", .Meaning = "position of the sound in the music's Instruments, from 0"},
     }},
    {"MusicControl",
     {{.Property = "Kind", .Meaning = "what is done to the music", .Values = {{"play", 0, "start it"}, {"stop", 1, "stop it"}}}}},
};

} // namespace

// The view points at the static array and copies nothing, so pointers into it last as long as the
// program.
std::span<const TClassDocs> AudioClassDocs() { return Tables; }

} // namespace quor::tools
