// The mixing thread against a main thread that queues notes and writes mixer settings for a few
// seconds. It runs in the thread sanitizer build (QUOR_TSAN) only, where any data race between
// them is reported; elsewhere it would only spend the seconds.
#include "tests/support/sanitizer_build.h"

#if defined(QUOR_THREAD_SANITIZER)
#include "audio/audio_mixer.h"
#include "audio/device_sound_source.h"
#include "audio/synthesizer.h"
#include "core/component_manager.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>
#include <thread>

namespace quor {
namespace {

TEST(MixingThread, RunsBesideAMainThreadQueuingNotesAndWritingTheMixer) {
  ASSERT_EQ(Platform().StartSoundOutput(&RenderForSoundDevice), "");
  const std::unique_ptr<TAudioMixer> Mixer(CreateComponent<TAudioMixer>());
  const TQuorPropertyList& Properties = Mixer->GetProperties();
  TVoice Note;
  Note.Volume = 0.5f;
  Note.Pan = 0.5f;
  Note.Length = 0.05f;
  Note.Osc1Waveform = WaveNoise;  // the mixing thread draws from the shared random generator
  Note.Lfos[0] = {1, 0, LfoRandomSteps, 1.0f};
  Note.Modulations[0] = {1, SourceGlobalLfo1, TargetPan, 1};
  const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  std::int32_t Frame = 0;
  while (std::chrono::steady_clock::now() < End) {
    ++Frame;
    // What expressions and animators do: plain stores into the mixer's cells, without the lock.
    for (std::int32_t Index = 1; Index < Properties.GetCount(); ++Index) {
      const TQuorProperty& Property = *Properties.Get(Index);
      void* const Cell = Mixer->GetPropertyAddress(Property, 0);
      if (Property.PropertyType == PropBoolean || Property.PropertyType == PropByte)
        *static_cast<std::uint8_t*>(Cell) = static_cast<std::uint8_t>((Frame + Index) % 3 != 0);
      else
        *static_cast<float*>(Cell) = static_cast<float>((Frame + Index) % 10) * 0.1f;
    }
    for (std::int32_t Channel = 0; Channel < 16; ++Channel) Synthesizer().EmitNote(Note, Channel, float(40 + Frame % 40), 0);
    Synthesizer().StartPendingNotes();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  Platform().StopSoundOutput();
  EXPECT_GT(Frame, 100);
  // Leaves the program synthesizer as other tests expect it: every note played out (voices end
  // only on active channels), then the start settings.
  for (TChannelSettings& Channel : Synthesizer().Settings.Channels) Channel = {1, 1, 0, 0};
  Synthesizer().StartPendingNotes();
  std::vector<TMixFrame> Buffer(1102);
  for (int Call = 0; Call < 20; ++Call) Synthesizer().RenderAudio(Buffer.data(), 1102);
  for (std::int32_t Voice = 0; Voice < VoiceCount; ++Voice) EXPECT_FALSE(Synthesizer().GetVoice(Voice).Active);
  Synthesizer().Settings = StartMixerSettings();
  Synthesizer().StartPendingNotes();
}

} // namespace
} // namespace quor
#endif
