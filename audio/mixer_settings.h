// TMixerSettings: the synthesizer's channel and global LFO settings that the audio mixer component exposes.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace quor {

constexpr std::int32_t SynthChannelCount = 16;
constexpr std::int32_t GlobalLfoCount = 2;

struct TChannelSettings {
  std::uint8_t Active = 0;
  float Volume = 0;  // 0..1
  std::uint8_t UseDelay = 0;
  float DelayLength = 0;  // 1.0 = 44,100 frames = 2 s
};

struct TLfoSettings {
  std::uint8_t Active = 0;
  std::uint8_t Bipolar = 0;
  std::uint8_t Style = 0;
  float Speed = 0;
};

// Written by the main thread only, through the mixer's properties, without a lock.
struct TMixerSettings {
  std::array<TChannelSettings, SynthChannelCount> Channels;
  std::array<TLfoSettings, GlobalLfoCount> GlobalLfos;
};

// At start channels 0 and 1 play at half volume with an echo of 0.1 ready; all else is 0.
TMixerSettings StartMixerSettings();

// The copy of the settings that the mixing thread reads. Every field is its own relaxed atomic,
// so each store stays one 32-bit or byte store, as a property write is, and nothing races.
class TPublishedMixerSettings {
public:
  TPublishedMixerSettings();
  void Publish(const TMixerSettings& Settings);
  TMixerSettings Read() const;

private:
  struct TChannel {
    std::atomic<std::uint8_t> Active{0};
    std::atomic<float> Volume{0};
    std::atomic<std::uint8_t> UseDelay{0};
    std::atomic<float> DelayLength{0};
  };
  struct TLfo {
    std::atomic<std::uint8_t> Active{0};
    std::atomic<std::uint8_t> Bipolar{0};
    std::atomic<std::uint8_t> Style{0};
    std::atomic<float> Speed{0};
  };
  std::array<TChannel, SynthChannelCount> Channels;
  std::array<TLfo, GlobalLfoCount> GlobalLfos;
};

} // namespace quor
