// The synthesizer test helpers.
#include "tests/audio/synth_fixture.h"

#include <algorithm>

namespace quor::test {

// Supplies a template voice, a renderer that works in chunks and a note starter. Tests call Play
// before Render, so that a voice is in place from the first frame.
TVoice PlainVoice(std::uint8_t Waveform) {
  TVoice Voice;
  Voice.Volume = 1;
  Voice.Pan = 0.5f;
  Voice.Length = 1;
  Voice.Osc1Waveform = Waveform;
  return Voice;
}

std::vector<TMixFrame> SynthTest::Render(std::int32_t Frames) {
  std::vector<TMixFrame> Out(static_cast<std::size_t>(Frames));
  for (std::int32_t Done = 0; Done < Frames;) {
    // A request for 22,050 frames becomes 20 calls of 1,102 and one of 10.
    const std::int32_t Call = std::min(Frames - Done, 1102);
    Synth->RenderAudio(Out.data() + Done, Call);
    Done += Call;
  }
  return Out;
}

void SynthTest::Play(const TVoice& Sound, float NoteNr, std::int32_t Channel, float Length) {
  Synth->EmitNote(Sound, Channel, NoteNr, Length);
  Synth->StartPendingNotes();
}

} // namespace quor::test
