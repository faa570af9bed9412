// The mixer's properties: four per channel, then four per global LFO, bound to the synthesizer.
#include "audio/audio_mixer.h"

#include "audio/synthesizer.h"
#include "core/component_manager.h"

#include <array>
#include <cstdio>
#include <utility>

namespace quor {
namespace {

// What writers compare against: a project leaves out the settings that hold their start values.
const TMixerSettings& StartSettings() {
  static const TMixerSettings Start = StartMixerSettings();
  return Start;
}

template <int Channel, auto Field>
void* LocateChannelField(TQuorComponent&) {
  return &(Synthesizer().Settings.Channels[Channel].*Field);
}

template <int Lfo, auto Field>
void* LocateLfoField(TQuorComponent&) {
  return &(Synthesizer().Settings.GlobalLfos[Lfo].*Field);
}

// Room for the longest name, "Channel15DelayLength", and its end.
using TPropertyName = std::array<char, 24>;
using TFourNames = std::array<TPropertyName, 4>;

// Writes a name such as "Channel3Volume" into storage that lives as long as the descriptors that
// point at it: for the whole program. Declaring again writes the same text.
const char* NameIn(TPropertyName& Name, const char* Group, int Number, const char* Field) {
  std::snprintf(Name.data(), Name.size(), "%s%d%s", Group, Number, Field);
  return Name.data();
}

// The four properties of one channel, or of one global LFO, in the order they are declared.
using TFourLocators = std::array<TPropertyLocator, 4>;

template <int Channel>
constexpr TFourLocators ChannelLocators() {
  return {&LocateChannelField<Channel, &TChannelSettings::Active>, &LocateChannelField<Channel, &TChannelSettings::Volume>,
          &LocateChannelField<Channel, &TChannelSettings::UseDelay>,
          &LocateChannelField<Channel, &TChannelSettings::DelayLength>};
}

template <int Lfo>
constexpr TFourLocators LfoLocators() {
  return {&LocateLfoField<Lfo, &TLfoSettings::Active>, &LocateLfoField<Lfo, &TLfoSettings::Bipolar>,
          &LocateLfoField<Lfo, &TLfoSettings::Style>, &LocateLfoField<Lfo, &TLfoSettings::Speed>};
}

// One function for all channels (and one for all LFOs) rather than an instance each: only the small
// locators differ from one channel to the next.
void AddChannel(TQuorPropertyList& List, int Channel, const TFourLocators& Locate) {
  static std::array<TFourNames, SynthChannelCount> ChannelNames;
  TFourNames& Name = ChannelNames[Channel];
  const TChannelSettings& Start = StartSettings().Channels[Channel];
  List.AddProperty(NameIn(Name[0], "Channel", Channel, "Active"), Locate[0], PropBoolean).StartValue = &Start.Active;
  List.AddProperty(NameIn(Name[1], "Channel", Channel, "Volume"), Locate[1], PropScalar).StartValue = &Start.Volume;
  List.AddProperty(NameIn(Name[2], "Channel", Channel, "UseDelay"), Locate[2], PropBoolean).StartValue =
      &Start.UseDelay;
  List.AddProperty(NameIn(Name[3], "Channel", Channel, "DelayLength"), Locate[3], PropScalar).StartValue =
      &Start.DelayLength;
}

void AddGlobalLfo(TQuorPropertyList& List, int Lfo, const TFourLocators& Locate) {
  static std::array<TFourNames, GlobalLfoCount> LfoNames;
  TFourNames& Name = LfoNames[Lfo];
  const TLfoSettings& Start = StartSettings().GlobalLfos[Lfo];
  List.AddProperty(NameIn(Name[0], "GlobalLfo", Lfo + 1, "Active"), Locate[0], PropBoolean).StartValue = &Start.Active;
  List.AddProperty(NameIn(Name[1], "GlobalLfo", Lfo + 1, "Bipolar"), Locate[1], PropBoolean).StartValue =
      &Start.Bipolar;
  List.AddProperty(NameIn(Name[2], "GlobalLfo", Lfo + 1, "Style"), Locate[2], PropByte).StartValue = &Start.Style;
  List.AddProperty(NameIn(Name[3], "GlobalLfo", Lfo + 1, "Speed"), Locate[3], PropFloat).StartValue = &Start.Speed;
}

template <int... Channels>
void AddChannels(TQuorPropertyList& List, std::integer_sequence<int, Channels...>) {
  static constexpr TFourLocators Locators[] = {ChannelLocators<Channels>()...};
  for (int Channel = 0; Channel < int(sizeof...(Channels)); ++Channel) AddChannel(List, Channel, Locators[Channel]);
}

template <int... Lfos>
void AddGlobalLfos(TQuorPropertyList& List, std::integer_sequence<int, Lfos...>) {
  static constexpr TFourLocators Locators[] = {LfoLocators<Lfos>()...};
  for (int Lfo = 0; Lfo < int(sizeof...(Lfos)); ++Lfo) AddGlobalLfo(List, Lfo, Locators[Lfo]);
}

} // namespace

QUOR_REGISTER_CLASS(TAudioMixer);

void TAudioMixer::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  AddChannels(List, std::make_integer_sequence<int, SynthChannelCount>());
  AddGlobalLfos(List, std::make_integer_sequence<int, GlobalLfoCount>());
}

} // namespace quor
