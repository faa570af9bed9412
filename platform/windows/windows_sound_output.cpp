// The mixing thread on DirectSound: the looping streaming buffer is the device's own ring.
#include "platform/sound_output.h"

#include "audio/mix_conversion.h"
#include "audio/synthesizer.h"
#include "platform/streaming_ring.h"
#include "platform/windows/win32.h"
#include "platform/windows/windows_window.h"

#include <mmsystem.h>
#include <dsound.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace quor {
namespace {

static_assert(MostFramesPerMix == TStreamingRing::Frames, "a pass renders at most the whole ring");

using TDirectSoundCreate = HRESULT(WINAPI*)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);

WAVEFORMATEX StreamFormat() {
  WAVEFORMATEX Format{};
  Format.wFormatTag = WAVE_FORMAT_PCM;
  Format.nChannels = 2;
  Format.nSamplesPerSec = SampleRate;
  Format.wBitsPerSample = 16;
  Format.nBlockAlign = 4;
  Format.nAvgBytesPerSec = SampleRate * 4;
  return Format;
}

template <typename T>
void Release(T*& Object) {
  if (Object) Object->Release();
  Object = nullptr;
}

class TSoundOutput {
public:
  // The words of the step that failed, or none when the output plays.
  const char* Start() {
    Library = LoadLibraryW(L"dsound.dll");
    if (!Library) return "coult not load dsound.dll";
    const auto Create =
        reinterpret_cast<TDirectSoundCreate>(reinterpret_cast<void*>(GetProcAddress(Library, "DirectSoundCreate")));
    if (!Create || FAILED(Create(nullptr, &Device, nullptr))) return "dsound failed";
    if (FAILED(Device->SetCooperativeLevel(GetWindowHandle(), DSSCL_PRIORITY))) return "dsound.setcooplevel failed";
    DSBUFFERDESC PrimaryDescription{};
    PrimaryDescription.dwSize = sizeof(PrimaryDescription);
    PrimaryDescription.dwFlags = DSBCAPS_PRIMARYBUFFER;
    if (FAILED(Device->CreateSoundBuffer(&PrimaryDescription, &Primary, nullptr))) return "dsound.createSoundBuffer failed";
    WAVEFORMATEX Format = StreamFormat();
    if (FAILED(Primary->SetFormat(&Format))) return "setprimary format failed";
    DSBUFFERDESC StreamDescription{};
    StreamDescription.dwSize = sizeof(StreamDescription);
    StreamDescription.dwFlags = DSBCAPS_GETCURRENTPOSITION2;
    StreamDescription.dwBufferBytes = TStreamingRing::Bytes;
    StreamDescription.lpwfxFormat = &Format;
    if (FAILED(Device->CreateSoundBuffer(&StreamDescription, &Stream, nullptr))) return "dsound.createSoundBuffer failed";
    Stream->Play(0, 0, DSBPLAY_LOOPING);
    timeBeginPeriod(1);
    TimerPeriodSet = true;
    Thread = CreateThread(nullptr, 0, &TSoundOutput::Mix, this, 0, nullptr);
    if (!Thread) return "dsound failed";
    SetThreadPriority(Thread, THREAD_PRIORITY_ABOVE_NORMAL);
    return nullptr;
  }

  ~TSoundOutput() {
    if (Thread) {
      Stop.store(true, std::memory_order_relaxed);
      WaitForSingleObject(Thread, INFINITE);
      CloseHandle(Thread);
    }
    if (TimerPeriodSet) timeEndPeriod(1);
    if (Stream) Stream->Stop();
    Release(Stream);
    Release(Primary);
    Release(Device);
    if (Library) FreeLibrary(Library);
  }

private:
  static DWORD WINAPI Mix(void* Output) {
    auto* const Self = static_cast<TSoundOutput*>(Output);
    while (!Self->Stop.load(std::memory_order_relaxed)) {
      Sleep(6);
      Self->RunPass();
    }
    return 0;
  }

  // Device failures here (position, lock) are passed over: the next pass tries again.
  void RunPass() {
    DWORD PlayCursor = 0, WriteCursor = 0;
    if (FAILED(Stream->GetCurrentPosition(&PlayCursor, &WriteCursor))) return;
    const TMixingPass Pass = PlanMixingPass(WritePosition, static_cast<std::int32_t>(PlayCursor % TStreamingRing::Bytes));
    if (Pass.Frames == 0) return;
    std::fill_n(MixBuffer.begin(), Pass.Frames, TMixFrame{});
    TSynthesizer& Synth = Synthesizer();
    {
      const std::lock_guard Guard(Synth.SoundLock);
      Synth.RenderAudio(MixBuffer.data(), Pass.Frames);
    }
    void* First = nullptr;
    void* Second = nullptr;
    DWORD FirstSize = 0, SecondSize = 0;
    if (FAILED(Stream->Lock(static_cast<DWORD>(WritePosition), static_cast<DWORD>(Pass.Bytes), &First, &FirstSize,
                            &Second, &SecondSize, 0)))
      return;
    ConvertMix(MixBuffer.data(), static_cast<std::int32_t>(FirstSize / 4), static_cast<std::int16_t*>(First));
    if (Second)
      ConvertMix(MixBuffer.data() + FirstSize / 4, static_cast<std::int32_t>(SecondSize / 4),
                 static_cast<std::int16_t*>(Second));
    Stream->Unlock(First, FirstSize, Second, SecondSize);
    WritePosition = Pass.NextWritePosition;
  }

  HMODULE Library = nullptr;
  IDirectSound* Device = nullptr;
  IDirectSoundBuffer* Primary = nullptr;
  IDirectSoundBuffer* Stream = nullptr;
  bool TimerPeriodSet = false;
  HANDLE Thread = nullptr;
  std::atomic<bool> Stop{false};
  std::int32_t WritePosition = 0;  // the mixing thread's own
  std::array<TMixFrame, MostFramesPerMix> MixBuffer{};
};

std::unique_ptr<TSoundOutput> Output;

} // namespace

void StartSoundOutput() {
  if (Output) return;
  auto Starting = std::make_unique<TSoundOutput>();
  // A machine without a sound device plays the game silently, as with -s.
  if (const char* const Failure = Starting->Start()) {
    std::fprintf(stderr, "%s (playing without sound)\n", Failure);
    return;
  }
  Output = std::move(Starting);
}

void StopSoundOutput() { Output.reset(); }

bool SoundOutputRunning() { return Output != nullptr; }

} // namespace quor
