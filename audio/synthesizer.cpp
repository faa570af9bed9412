// The synthesizer: note starts, the block and tick schedule of RenderAudio, channels and their voices.
#include "audio/synthesizer.h"

#include "audio/synth_control.h"
#include "math/int32_arithmetic.h"

#include <algorithm>
#include <mutex>

namespace quor {

TSynthesizer::TSynthesizer()
    : DelayBuffers(new TMixFrame[std::size_t(SynthChannelCount) * TDelayLine::DelayFrames]()) {
  Settings = StartMixerSettings();
  for (std::int32_t C = 0; C < SynthChannelCount; ++C)
    Channels[C].Delay.Buffer = DelayBuffers.get() + std::size_t(C) * TDelayLine::DelayFrames;
  AdoptMixerSettings();
}

TSynthesizer& Synthesizer() {
  // On the heap, never in static storage: where a std::mutex does not start as all zeros
  // (mingw-w64's threads), static storage would carry the whole synthesizer in the program's file.
  static TSynthesizer* const Program = new TSynthesizer;
  return *Program;
}

namespace {
// Made during start-up on the main thread: the mixing thread's first pass must not allocate it.
[[maybe_unused]] const TSynthesizer& MadeAtStartUp = Synthesizer();
} // namespace

void TSynthesizer::EmitNote(const TVoice& Sound, std::int32_t Channel, float NoteNr, float Length) {
  if (Channel < 0 || Channel >= SynthChannelCount) return;
  NoteQueue.Add(new TNoteEmitEntry{&Sound, NoteNr, Length, Channel});
}

void TSynthesizer::DetachTemplate(const TVoice& Sound) {
  for (std::int32_t I = 0; I < NoteQueue.GetCount(); ++I) {
    TNoteEmitEntry& Entry = *NoteQueue.Get(I);
    if (Entry.Sound != &Sound) continue;
    Entry.Orphaned = std::make_unique<const TVoice>(Sound);
    Entry.Sound = Entry.Orphaned.get();
  }
}

void TSynthesizer::StartPendingNotes() {
  Published.Publish(Settings);
  if (NoteQueue.GetCount() == 0) return;
  {
    const std::lock_guard Guard(SoundLock);
    for (std::int32_t I = 0; I < NoteQueue.GetCount(); ++I) StartNote(*NoteQueue.Get(I));
  }
  NoteQueue.Clear();
}

void TSynthesizer::DiscardPendingNotes() { NoteQueue.Clear(); }

void TSynthesizer::StartNote(const TNoteEmitEntry& Entry) {
  if (!Settings.Channels[Entry.Channel].Active) return;
  const auto Free = std::find_if(Voices.begin(), Voices.end(), [](const TVoice& Voice) { return !Voice.Active; });
  if (Free == Voices.end()) return;  // all voices busy: the note is dropped
  TVoice& Voice = *Free;
  Voice = *Entry.Sound;  // the template as the update pass left it
  Voice.Active = 1;
  Voice.NoteNr = Entry.NoteNr;
  if (Entry.Length != 0) Voice.Length = Entry.Length;
  RecordModulationBases(Voice);
  ControlUpdate(Voice, 0.0f, GlobalLfos);
  UpdateDerivedValues(Voice);
  TSynthChannel& Channel = Channels[Entry.Channel];
  Voice.Next = Channel.Voices;
  Channel.Voices = &Voice;
}

void TSynthesizer::AdoptMixerSettings() {
  const TMixerSettings Current = Published.Read();
  for (std::int32_t C = 0; C < SynthChannelCount; ++C) {
    const TChannelSettings& From = Current.Channels[C];
    TSynthChannel& To = Channels[C];
    To.Active = From.Active;
    To.Volume = From.Volume;
    To.UseDelay = From.UseDelay;
    To.DelayLength = From.DelayLength;
  }
  for (std::int32_t L = 0; L < GlobalLfoCount; ++L) {
    const TLfoSettings& From = Current.GlobalLfos[L];
    GlobalLfos[L].Active = From.Active;
    GlobalLfos[L].Bipolar = From.Bipolar;
    GlobalLfos[L].Style = From.Style;
    GlobalLfos[L].Speed = From.Speed;
  }
}

void TSynthesizer::RenderAudio(TMixFrame* Buffer, std::int32_t Frames) {
  AdoptMixerSettings();
  // Blocks end at tick boundaries, so ticks fall every 441 output frames however calls are sized.
  std::int32_t TicksDue = (Frames + SinceTick) / TickFrames;
  std::int32_t Block = TicksDue > 0 ? TickFrames - SinceTick : Frames;
  if (TicksDue == 0) SinceTick += Frames;
  for (;;) {
    RenderBlock(Buffer, Block);
    if (TicksDue == 0) return;
    Tick();
    Frames -= Block;
    Buffer += Block;
    --TicksDue;
    Block = std::min(Frames, TickFrames);
    SinceTick = Block;
    if (Block == 0) return;
  }
}

bool TSynthesizer::Sounds(const TSynthChannel& Channel) const {
  // Until the channel's first tick with a voice its factor is 0: silence, and the delay stands.
  return Channel.Active && (Channel.Voices || Channel.UseDelay) && Channel.VolumeFactor != 0;
}

// Every sounding voice's oscillators first, in channel and list order (noise draws keep their
// order), then all their filters side by side, each panned into its channel's mix, then each
// channel's echo and volume: the voices' work is independent and wrapping sums do not depend on
// their order, so the samples are those of rendering channel by channel.
void TSynthesizer::RenderBlock(TMixFrame* Buffer, std::int32_t Frames) {
  TVoice* Sounding[VoiceCount] = {};
  const std::int32_t* Rows[VoiceCount] = {};
  TMixFrame* Mixes[VoiceCount] = {};
  std::int32_t Count = 0;
  for (std::int32_t C = 0; C < SynthChannelCount; ++C) {
    if (!Sounds(Channels[C])) continue;
    std::fill_n(ChannelMixes[C].begin(), Frames, TMixFrame{});
    for (TVoice* Voice = Channels[C].Voices; Voice; Voice = Voice->Next, ++Count) {
      std::int32_t* const Row = VoiceValues[static_cast<std::size_t>(Voice - Voices.data())].data();
      RenderOscillators(*Voice, Row, Frames);
      Sounding[Count] = Voice;
      Rows[Count] = Row;
      Mixes[Count] = ChannelMixes[C].data();
    }
  }
  FilterAndPan(Sounding, Rows, Mixes, Count, Frames);
  for (std::int32_t C = 0; C < SynthChannelCount; ++C)
    if (Sounds(Channels[C])) MixChannel(Channels[C], ChannelMixes[C].data(), Buffer, Frames);
}

void TSynthesizer::MixChannel(TSynthChannel& Channel, TMixFrame* Mix, TMixFrame* Buffer, std::int32_t Frames) {
  if (Channel.UseDelay) RunDelay(Channel.Delay, Mix, Frames);
  AddScaled(Buffer, Mix, Channel.VolumeFactor, Frames);
}

void TSynthesizer::Tick() {
  for (TSynthChannel& Channel : Channels)
    if (Channel.Active && Channel.Voices) TickChannel(Channel);
}

void TSynthesizer::TickChannel(TSynthChannel& Channel) {
  Channel.VolumeFactor = TruncToInt32(double(Channel.Volume) * 63.0);
  if (Channel.UseDelay) {
    // Taken modulo the line, so a negative or oversized length still reads inside it.
    constexpr std::int64_t Line = TDelayLine::DelayFrames;
    const std::int64_t Read = (std::int64_t(Channel.Delay.Write) -
                               TruncToInt32(double(Channel.DelayLength) * double(Line))) % Line;
    Channel.Delay.Read = static_cast<std::int32_t>(Read < 0 ? Read + Line : Read);
  }
  // Inside the channel loop: the global LFOs advance once per channel that sounds.
  for (TLfo& Lfo : GlobalLfos)
    if (Lfo.Active) StepLfo(Lfo, TickSeconds);
  TVoice** Link = &Channel.Voices;
  while (TVoice* const Voice = *Link) {
    if (Voice->Elapsed >= Voice->Length) {
      Voice->Active = 0;
      *Link = Voice->Next;
      continue;
    }
    const float Dt = Voice->Elapsed + TickSeconds > Voice->Length ? Voice->Length - Voice->Elapsed : TickSeconds;
    Voice->Elapsed = Voice->Elapsed + Dt;
    ControlUpdate(*Voice, Dt, GlobalLfos);
    UpdateDerivedValues(*Voice);
    Link = &Voice->Next;
  }
}

} // namespace quor
