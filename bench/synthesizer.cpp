// Synthesizer speed: RenderAudio with all 32 voices sounding (both oscillators, hard sync on half of
// them, filter, both envelopes, both LFOs, four modulation routes) over 16 active channels with delay,
// against a single plain voice. Reports seconds of sound per CPU second and time per voice-frame.
#include "audio/synthesizer.h"
#include "bench/timed_reporter.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace quor {
namespace {

constexpr std::int32_t CallFrames = MostFramesPerMix;

TVoice FullVoice(bool HardSync) {
  TVoice Voice;
  Voice.Volume = 0.8f;
  Voice.Pan = 0.3f;
  Voice.Length = 1e6f;
  Voice.Osc1Waveform = WaveSaw;
  Voice.UseOsc2 = 1;
  Voice.Osc2Waveform = WaveSquare;
  Voice.Osc2NoteModifier = 7.03f;
  Voice.HardSync = HardSync;
  Voice.UseFilter = 1;
  Voice.FilterCutoff = 0.5f;
  Voice.FilterResonance = 0.4f;
  Voice.Envelopes[0] = {1, 0.05f, 0.3f};
  Voice.Envelopes[1] = {1, 0.5f, 0.5f};
  Voice.Lfos[0] = {1, 1, LfoSine, 0.3f};
  Voice.Lfos[1] = {1, 0, LfoRandomSteps, 0.2f};
  Voice.Modulations[0] = {1, SourceEnvelope1, TargetVolume, 1};
  Voice.Modulations[1] = {1, SourceLfo1, TargetOsc1NoteModifier, 0.2f};
  Voice.Modulations[2] = {1, SourceLfo2, TargetFilterCutoff, 0.3f};
  Voice.Modulations[3] = {1, SourceGlobalLfo1, TargetPan, 0.4f};
  return Voice;
}

std::unique_ptr<TSynthesizer> Loaded(bool Full) {
  auto Synth = std::make_unique<TSynthesizer>();
  for (std::int32_t C = 0; C < SynthChannelCount; ++C) Synth->Settings.Channels[C] = {1, 0.5f, Full, 0.25f};
  Synth->Settings.GlobalLfos[0] = {1, 1, LfoSine, 0.1f};
  Synth->Settings.GlobalLfos[1] = {1, 0, LfoRandomSteps, 0.5f};
  if (Full) {
    const TVoice Sounds[2] = {FullVoice(true), FullVoice(false)};
    for (std::int32_t V = 0; V < VoiceCount; ++V) Synth->EmitNote(Sounds[V % 2], V % SynthChannelCount, float(36 + V), 0);
  } else {
    TVoice Plain;
    Plain.Volume = 1;
    Plain.Pan = 0.5f;
    Plain.Length = 1e6f;
    Synth->EmitNote(Plain, 0, 69, 0);
  }
  Synth->StartPendingNotes();
  return Synth;
}

// One second of sound per iteration, in the mixing thread's largest calls.
void RenderOneSecond(benchmark::State& State, bool Full) {
  const std::unique_ptr<TSynthesizer> Synth = Loaded(Full);
  std::vector<TMixFrame> Buffer(CallFrames);
  for (auto _ : State) {
    for (std::int32_t Done = 0; Done < SampleRate; Done += CallFrames) {
      const std::int32_t Frames = std::min(CallFrames, SampleRate - Done);
      std::fill_n(Buffer.begin(), Frames, TMixFrame{});
      Synth->RenderAudio(Buffer.data(), Frames);
    }
    benchmark::DoNotOptimize(Buffer.data());
  }
  const double Voices = Full ? VoiceCount : 1;
  State.counters["realtime_x"] = benchmark::Counter(double(State.iterations()), benchmark::Counter::kIsRate);
  State.counters["per_voice_frame"] = benchmark::Counter(double(State.iterations()) * SampleRate * Voices,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(RenderOneSecond, full 32 voices, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderOneSecond, one plain voice, false)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quor

int main(int argc, char** argv) {
  return quor::bench::RunBenchmarks(argc, argv, [](const quor::bench::TTimedReporter& Reporter) {
    // Times are in the benchmarks' unit, milliseconds per second of sound.
    if (const auto Time = Reporter.TimeOf("RenderOneSecond/full 32 voices"))
      std::printf("32 voices: %.0fx real time (target 300x), %.2f ns per voice-frame\n", 1000.0 / *Time,
                  *Time * 1e6 / (22050.0 * 32));
    Reporter.PrintRatio("32 full voices / one plain voice, time per second of sound", "RenderOneSecond/full 32 voices",
                        "RenderOneSecond/one plain voice", "%.1f");
  });
}
