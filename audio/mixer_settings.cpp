// The mixer settings at start, and their hand-over from the main thread to the mixing thread.
#include "audio/mixer_settings.h"

namespace quor {

// Builds the start values and carries the whole settings record between threads field by field:
// Publish stores the plain values into their atomic twins, and Read loads them into a fresh plain
// record. The constructor publishes the start values, so a Read before the first outside Publish
// finds those. The stores are relaxed and separate, so a Read that overlaps a Publish can return
// new fields beside old ones, though no single field is torn.
TMixerSettings StartMixerSettings() {
  TMixerSettings Settings;
  // The values go by position: Active, Volume, UseDelay, DelayLength. UseDelay stays 0 while the
  // length of 0.1 (4,410 frames) is already set.
  for (std::int32_t C = 0; C < 2; ++C) Settings.Channels[C] = {1, 0.5f, 0, 0.1f};
  return Settings;
}

TPublishedMixerSettings::TPublishedMixerSettings() { Publish(StartMixerSettings()); }

void TPublishedMixerSettings::Publish(const TMixerSettings& Settings) {
  constexpr auto Relaxed = std::memory_order_relaxed;
  for (std::int32_t C = 0; C < SynthChannelCount; ++C) {
    const TChannelSettings& From = Settings.Channels[C];
    TChannel& To = Channels[C];
    To.Active.store(From.Active, Relaxed);
    To.Volume.store(From.Volume, Relaxed);
    To.UseDelay.store(From.UseDelay, Relaxed);
    To.DelayLength.store(From.DelayLength, Relaxed);
  }
  for (std::int32_t L = 0; L < GlobalLfoCount; ++L) {
    const TLfoSettings& From = Settings.GlobalLfos[L];
    TLfo& To = GlobalLfos[L];
    To.Active.store(From.Active, Relaxed);
    To.Bipolar.store(From.Bipolar, Relaxed);
    To.Style.store(From.Style, Relaxed);
    To.Speed.store(From.Speed, Relaxed);
  }
}

TMixerSettings TPublishedMixerSettings::Read() const {
  constexpr auto Relaxed = std::memory_order_relaxed;
  TMixerSettings Settings;
  for (std::int32_t C = 0; C < SynthChannelCount; ++C) {
    const TChannel& From = Channels[C];
    Settings.Channels[C] = {From.Active.load(Relaxed), From.Volume.load(Relaxed), From.UseDelay.load(Relaxed),
                            From.DelayLength.load(Relaxed)};
  }
  for (std::int32_t L = 0; L < GlobalLfoCount; ++L) {
    const TLfo& From = GlobalLfos[L];
    Settings.GlobalLfos[L] = {From.Active.load(Relaxed), From.Bipolar.load(Relaxed), From.Style.load(Relaxed),
                              From.Speed.load(Relaxed)};
  }
  return Settings;
}

} // namespace quor
