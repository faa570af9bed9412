// Test helpers for the synthesizer: a fresh engine per test, voice templates and rendered output.
#pragma once

#include "audio/synthesizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quor::test {

// A plain square voice at full volume, centred, one second long.
TVoice PlainVoice(std::uint8_t Waveform = WaveSquare);

class SynthTest : public ::testing::Test {
protected:
  // Renders Frames frames in calls of at most 1,102, each into a zeroed buffer.
  std::vector<TMixFrame> Render(std::int32_t Frames);
  // Queues and starts one note.
  void Play(const TVoice& Sound, float NoteNr = 69, std::int32_t Channel = 0, float Length = 0);
  // The settings as the mixing thread will see them from the next note start on.
  void Publish() { Synth->StartPendingNotes(); }

  std::unique_ptr<TSynthesizer> Synth = std::make_unique<TSynthesizer>();
};

} // namespace quor::test
