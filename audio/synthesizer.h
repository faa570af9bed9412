// TSynthesizer: sixteen mixer channels with delay lines, the 32-voice pool, two global LFOs and the note queue.
#pragma once

#include "audio/mixer_settings.h"
#include "audio/synth_control.h"
#include "audio/synth_voice.h"
#include "audio/voice_render.h"
#include "core/quor_array_list.h"
#include "platform/mutex_lock.h"

#include <array>
#include <cstdint>
#include <memory>

namespace quor {

constexpr std::int32_t VoiceCount = 32;
// The most frames the mixing thread asks for in one call: the streaming ring's 1,102, just under 50 ms.
constexpr std::int32_t MostFramesPerMix = 1102;

struct TSynthChannel {
  std::uint8_t Active = 0;
  float Volume = 0;
  TVoice* Voices = nullptr;  // the sounding voices, newest first
  std::int32_t VolumeFactor = 0;  // trunc(Volume x 63), refreshed at ticks while voices sound
  std::uint8_t UseDelay = 0;
  float DelayLength = 0;
  TDelayLine Delay;
};

// A queued note start. It refers to the sound's template, copied only when the note starts, so the
// note plays what the rest of the update pass left in the sound.
struct TNoteEmitEntry {
  const TVoice* Sound = nullptr;
  float NoteNr = 0;
  float Length = 0;  // 0 keeps the template's length
  std::int32_t Channel = 0;
  // The template as it was when its sound went away while the note was queued (a removed copy of
  // a model that carried its own sound); Sound then points here.
  std::unique_ptr<const TVoice> Orphaned;
};

class TSynthesizer {
public:
  TSynthesizer();
  TSynthesizer(const TSynthesizer&) = delete;
  TSynthesizer& operator=(const TSynthesizer&) = delete;

  // Main thread. Queues a note start; a channel outside 0-15 is dropped here. Sound must live until
  // the note starts or until DetachTemplate is called for it.
  void EmitNote(const TVoice& Sound, std::int32_t Channel, float NoteNr, float Length);
  void EmitNote(const TVoice&& Sound, std::int32_t Channel, float NoteNr, float Length) = delete;
  // Main thread, when a sound's template goes away: the notes queued for it keep a copy.
  void DetachTemplate(const TVoice& Sound);
  // Main thread, once per frame after the update pass: hands the mixer settings written during
  // the pass to the mixing thread, then moves every queued note into a free voice under SoundLock.
  void StartPendingNotes();
  // While sound is off the queue is emptied every frame instead of growing for ever.
  void DiscardPendingNotes();
  std::int32_t PendingNoteCount() const { return NoteQueue.GetCount(); }
  const TNoteEmitEntry& PendingNote(std::int32_t Index) const { return *NoteQueue.Get(Index); }

  // Mixing thread, with SoundLock held: adds Frames frames of every channel to Buffer (zeroed
  // by the caller). Never allocates.
  void RenderAudio(TMixFrame* Buffer, std::int32_t Frames);

  const TSynthChannel& GetChannel(std::int32_t Index) const { return Channels.at(Index); }
  const TVoice& GetVoice(std::int32_t Index) const { return Voices.at(Index); }
  const TLfo& GetGlobalLfo(std::int32_t Index) const { return GlobalLfos[Index]; }
  // Frames rendered since the last tick.
  std::int32_t FramesSinceTick() const { return SinceTick; }

  // The channel and global LFO settings that the audio mixer's properties are bound to. Main
  // thread only; the mixing thread sees them from the next StartPendingNotes on.
  TMixerSettings Settings;
  TMutexLock SoundLock;

private:
  void AdoptMixerSettings();
  void RenderBlock(TMixFrame* Buffer, std::int32_t Frames);
  bool Sounds(const TSynthChannel& Channel) const;
  void MixChannel(TSynthChannel& Channel, TMixFrame* Mix, TMixFrame* Buffer, std::int32_t Frames);
  void Tick();
  void TickChannel(TSynthChannel& Channel);
  void StartNote(const TNoteEmitEntry& Entry);

  std::array<TSynthChannel, SynthChannelCount> Channels;
  std::array<TVoice, VoiceCount> Voices;
  TLfo GlobalLfos[GlobalLfoCount];
  std::unique_ptr<TMixFrame[]> DelayBuffers;
  std::array<std::array<TMixFrame, TickFrames>, SynthChannelCount> ChannelMixes;
  // One row of mono values per voice of the pool, filled for a block before any channel mixes.
  std::array<std::array<std::int32_t, TickFrames>, VoiceCount> VoiceValues;
  std::int32_t SinceTick = 0;
  TQuorArrayList<TNoteEmitEntry> NoteQueue;
  TPublishedMixerSettings Published;
};

// The program's synthesizer, made at start-up (before any mixing thread can ask for it) and kept
// to the end of the process, so that sounds freed by static destructors can still detach from it.
TSynthesizer& Synthesizer();

} // namespace quor
