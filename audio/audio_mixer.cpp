// The mixer's properties: four per channel, then four per global LFO, bound to the synthesizer.
#include "audio/audio_mixer.h"

#include "audio/synthesizer.h"
#include "core/component_manager.h"

#include <deque>
#include <string>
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

// Names live as long as the descriptors do: for the whole program. A deque never moves its items.
const char* KeepName(std::string Name) {
  static std::deque<std::string> Names;
  return Names.emplace_back(std::move(Name)).c_str();
}

template <int Channel>
void AddChannel(TQuorPropertyList& List) {
  const std::string Prefix = "Channel" + std::to_string(Channel);
  const TChannelSettings& Start = StartSettings().Channels[Channel];
  List.AddProperty(KeepName(Prefix + "Active"), &LocateChannelField<Channel, &TChannelSettings::Active>, PropBoolean)
      .StartValue = &Start.Active;
  List.AddProperty(KeepName(Prefix + "Volume"), &LocateChannelField<Channel, &TChannelSettings::Volume>, PropScalar)
      .StartValue = &Start.Volume;
  List.AddProperty(KeepName(Prefix + "UseDelay"), &LocateChannelField<Channel, &TChannelSettings::UseDelay>, PropBoolean)
      .StartValue = &Start.UseDelay;
  List.AddProperty(KeepName(Prefix + "DelayLength"), &LocateChannelField<Channel, &TChannelSettings::DelayLength>,
                   PropScalar)
      .StartValue = &Start.DelayLength;
}

template <int Lfo>
void AddGlobalLfo(TQuorPropertyList& List) {
  const std::string Prefix = "GlobalLfo" + std::to_string(Lfo + 1);
  const TLfoSettings& Start = StartSettings().GlobalLfos[Lfo];
  List.AddProperty(KeepName(Prefix + "Active"), &LocateLfoField<Lfo, &TLfoSettings::Active>, PropBoolean).StartValue =
      &Start.Active;
  List.AddProperty(KeepName(Prefix + "Bipolar"), &LocateLfoField<Lfo, &TLfoSettings::Bipolar>, PropBoolean)
      .StartValue = &Start.Bipolar;
  List.AddProperty(KeepName(Prefix + "Style"), &LocateLfoField<Lfo, &TLfoSettings::Style>, PropByte).StartValue =
      &Start.Style;
  List.AddProperty(KeepName(Prefix + "Speed"), &LocateLfoField<Lfo, &TLfoSettings::Speed>, PropFloat).StartValue =
      &Start.Speed;
}

template <int... Channels>
void AddChannels(TQuorPropertyList& List, std::integer_sequence<int, Channels...>) {
  (AddChannel<Channels>(List), ...);
}

} // namespace

QUOR_REGISTER_CLASS(TAudioMixer, 58);

void TAudioMixer::DeclareProperties(TQuorPropertyList& List) {
  TQuorComponent::DeclareProperties(List);
  AddChannels(List, std::make_integer_sequence<int, SynthChannelCount>());
  AddGlobalLfo<0>(List);
  AddGlobalLfo<1>(List);
}

} // namespace quor
