// The mixing thread on an SDL audio device whose callback plays the streaming ring.
#include "platform/sdl/sdl_platform.h"

#include "platform/streaming_ring.h"

#include <SDL.h>

#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace quor {
namespace {

// Small device periods, so that each callback takes far less than the ring holds.
constexpr Uint16 DeviceFrames = 256;

// Why the step that failed did: its words, then SDL's.
std::string SoundFailure(const char* Words) { return std::string(Words) + ": " + SDL_GetError(); }

class TSoundOutput {
public:
  explicit TSoundOutput(TSoundSource Source) : Source(Source) {}

  // Opens the device and starts the mixing thread; where it cannot, says why.
  std::string Start() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SoundFailure("coult not load dsound.dll");
    AudioStarted = true;
    SDL_AudioSpec Wanted{};
    Wanted.freq = SoundDeviceRate;
    Wanted.format = AUDIO_S16LSB;
    Wanted.channels = 2;
    Wanted.samples = DeviceFrames;
    Wanted.callback = &TSoundOutput::PlayRing;
    Wanted.userdata = &Ring;
    // No changes allowed: SDL converts to whatever the hardware wants.
    Device = SDL_OpenAudioDevice(nullptr, 0, &Wanted, nullptr, 0);
    if (Device == 0) return SoundFailure("dsound failed");
    SDL_PauseAudioDevice(Device, 0);
    Thread = std::thread([this] { Mix(); });
    return {};
  }

  ~TSoundOutput() {
    Stop.store(true, std::memory_order_relaxed);
    if (Thread.joinable()) Thread.join();
    if (Device != 0) SDL_CloseAudioDevice(Device);
    if (AudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  TSoundOutput(const TSoundOutput&) = delete;
  TSoundOutput& operator=(const TSoundOutput&) = delete;

private:
  static void SDLCALL PlayRing(void* Ring, Uint8* Stream, int Size) {
    static_cast<TStreamingRing*>(Ring)->Play(Stream, Size);
  }

  void Mix() {
    // Above normal where the system allows it; without the right it plays at normal priority.
    SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
    while (!Stop.load(std::memory_order_relaxed)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(6));
      RunPass();
    }
  }

  void RunPass() {
    const TMixingPass Pass = PlanMixingPass(WritePosition, Ring.PlayCursor());
    if (Pass.Frames == 0) return;
    Source(Samples.data(), Pass.Frames);
    const TStreamingRing::TRegion Region = TStreamingRing::Lock(WritePosition, Pass.Bytes);
    const std::int16_t* Sample = Samples.data();
    for (const TStreamingRing::TPiece& Piece : {Region.First, Region.Second})
      for (std::int32_t Offset = 0; Offset + 4 <= Piece.Size; Offset += 4, Sample += 2)
        Ring.StoreFrame(Piece.Offset + Offset, Sample[0], Sample[1]);
    WritePosition = Pass.NextWritePosition;
  }

  const TSoundSource Source;
  TStreamingRing Ring;
  bool AudioStarted = false;
  SDL_AudioDeviceID Device = 0;
  std::atomic<bool> Stop{false};
  std::int32_t WritePosition = 0;  // the mixing thread's own
  std::array<std::int16_t, 2 * TStreamingRing::Frames> Samples{};  // a pass renders at most the whole ring
  std::thread Thread;
};

std::unique_ptr<TSoundOutput> Output;

} // namespace

std::string TSdlPlatform::StartSoundOutput(TSoundSource Source) {
  if (Output) return {};
  auto Opened = std::make_unique<TSoundOutput>(Source);
  std::string Failure = Opened->Start();
  if (Failure.empty()) Output = std::move(Opened);
  return Failure;
}

void TSdlPlatform::StopSoundOutput() { Output.reset(); }

bool TSdlPlatform::SoundOutputRunning() const { return Output != nullptr; }

} // namespace quor
