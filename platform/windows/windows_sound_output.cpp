// The mixing thread on DirectSound: the looping streaming buffer is the device's own ring.
#include "platform/windows/windows_platform.h"

#include "platform/streaming_ring.h"

#include <mmsystem.h>
#include <dsound.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace quor {
namespace {

using TDirectSoundCreate = HRESULT(WINAPI*)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);

// Interleaved 16-bit stereo: a frame is 2 channels x 2 bytes = 4 bytes, which gives both the block
// alignment and the factor in bytes per second. Start uses this one format for the primary and the
// streaming buffer.
WAVEFORMATEX StreamFormat() {
  WAVEFORMATEX Format{};
  Format.wFormatTag = WAVE_FORMAT_PCM;
  Format.nChannels = 2;
  Format.nSamplesPerSec = SoundDeviceRate;
  Format.wBitsPerSample = 16;
  Format.nBlockAlign = 4;
  Format.nAvgBytesPerSec = SoundDeviceRate * 4;
  return Format;
}

// What a failed DirectSound call means, in the words of its error code: the system does not know
// DirectSound's own codes.
std::string DirectSoundError(HRESULT Result) {
  static constexpr struct {
    HRESULT Code;
    const char* Words;
  } Known[] = {
      {DSERR_NODRIVER, "no sound driver is available (DSERR_NODRIVER)"},
      {DSERR_ALLOCATED, "the sound device is in use (DSERR_ALLOCATED)"},
      {DSERR_BADFORMAT, "the device does not play 22,050 Hz 16-bit stereo (DSERR_BADFORMAT)"},
      {DSERR_UNSUPPORTED, "the device does not support it (DSERR_UNSUPPORTED)"},
      {DSERR_OUTOFMEMORY, "out of memory (DSERR_OUTOFMEMORY)"},
      {DSERR_INVALIDPARAM, "an invalid parameter (DSERR_INVALIDPARAM)"},
      {DSERR_INVALIDCALL, "a call that is not valid now (DSERR_INVALIDCALL)"},
      {DSERR_PRIOLEVELNEEDED, "the cooperative level is too low (DSERR_PRIOLEVELNEEDED)"},
      {DSERR_ACCESSDENIED, "access denied (DSERR_ACCESSDENIED)"},
      {DSERR_GENERIC, "an undetermined error in the sound system (DSERR_GENERIC)"},
  };
  // Holds "0x", eight hexadecimal digits and the terminator, 11 characters in all.
  char Code[16];
  std::snprintf(Code, sizeof Code, "0x%08lX", static_cast<unsigned long>(Result));
  // A listed code gives its words and then the number, so DSERR_GENERIC ends in ", 0x80004005";
  // one not in the table gives the number alone.
  for (const auto& Error : Known)
    if (Error.Code == Result) return std::string(Error.Words) + ", " + Code;
  return std::string("error ") + Code;
}

// Clears the caller's pointer as well, so a second call does nothing; null is accepted.
template <typename T>
void Release(T*& Object) {
  if (Object) Object->Release();
  Object = nullptr;
}

// Owns the library, the device, both buffers and the mixing thread. The thread holds a pointer to
// this object, so the object must stay at one address until the destructor has joined it.
class TSoundOutput {
public:
  explicit TSoundOutput(TSoundSource Source) : Source(Source) {}

  // The words of the step that failed with the reason after them, or nothing when the output plays.
  std::string Start() {
    // Loaded at run time, so a system without the library gets an error text here instead of a
    // program that does not start. Every early return below leaves what was already made to the
    // destructor.
    Library = LoadLibraryW(L"dsound.dll");
    if (!Library) return "coult not load dsound.dll: " + LastErrorText();
    const auto Create =
        reinterpret_cast<TDirectSoundCreate>(reinterpret_cast<void*>(GetProcAddress(Library, "DirectSoundCreate")));
    if (!Create) return "dsound failed: dsound.dll has no DirectSoundCreate";
    if (const HRESULT Result = Create(nullptr, &Device, nullptr); FAILED(Result))
      return "dsound failed: " + DirectSoundError(Result);
    // Setting the primary buffer's format further down needs at least the priority level.
    if (const HRESULT Result = Device->SetCooperativeLevel(GetWindowHandle(), DSSCL_PRIORITY); FAILED(Result))
      return "dsound.setcooplevel failed: " + DirectSoundError(Result);
    DSBUFFERDESC PrimaryDescription{};
    PrimaryDescription.dwSize = sizeof(PrimaryDescription);
    PrimaryDescription.dwFlags = DSBCAPS_PRIMARYBUFFER;
    if (const HRESULT Result = Device->CreateSoundBuffer(&PrimaryDescription, &Primary, nullptr); FAILED(Result))
      return "dsound.createSoundBuffer failed: " + DirectSoundError(Result);
    WAVEFORMATEX Format = StreamFormat();
    if (const HRESULT Result = Primary->SetFormat(&Format); FAILED(Result))
      return "setprimary format failed: " + DirectSoundError(Result);
    DSBUFFERDESC StreamDescription{};
    StreamDescription.dwSize = sizeof(StreamDescription);
    // Asks for the more exact play cursor, on which RunPass bases each plan.
    StreamDescription.dwFlags = DSBCAPS_GETCURRENTPOSITION2;
    StreamDescription.dwBufferBytes = TStreamingRing::Bytes;
    StreamDescription.lpwfxFormat = &Format;
    if (const HRESULT Result = Device->CreateSoundBuffer(&StreamDescription, &Stream, nullptr); FAILED(Result))
      return "dsound.createSoundBuffer failed: " + DirectSoundError(Result);
    Stream->Play(0, 0, DSBPLAY_LOOPING);
    // Sleep is only as fine as the system timer; at its usual coarser period the 6 ms pause in Mix
    // could last more than twice as long.
    timeBeginPeriod(1);
    TimerPeriodSet = true;
    // Started last, because its first pass already uses Stream.
    Thread = CreateThread(nullptr, 0, &TSoundOutput::Mix, this, 0, nullptr);
    if (!Thread) return "dsound failed: the mixing thread did not start: " + LastErrorText();
    SetThreadPriority(Thread, THREAD_PRIORITY_ABOVE_NORMAL);
    return {};
  }

  // Also undoes a Start that failed halfway. The thread ends first, since it uses Stream and
  // Samples; the buffers go before their device, and the library last, as it holds the code of
  // their Release methods.
  ~TSoundOutput() {
    if (Thread) {
      // Relaxed order is enough: the flag carries no other data, and the wait below does the
      // synchronising. The thread may still finish one sleep and one pass, so Source must not wait
      // for the thread that is stopping the output.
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
    // The remainder keeps the cursor inside the ring, from 0 to Bytes - 1.
    const TMixingPass Pass = PlanMixingPass(WritePosition, static_cast<std::int32_t>(PlayCursor % TStreamingRing::Bytes));
    if (Pass.Frames == 0) return;
    Source(Samples.data(), Pass.Frames);
    void* First = nullptr;
    void* Second = nullptr;
    DWORD FirstSize = 0, SecondSize = 0;
    // A pass that crosses the end of the ring comes back in two pieces: 3000 bytes starting 1000
    // before the end give a First of 1000 and a Second of 2000 at the ring's start. Without a
    // crossing Second is null.
    if (FAILED(Stream->Lock(static_cast<DWORD>(WritePosition), static_cast<DWORD>(Pass.Bytes), &First, &FirstSize,
                            &Second, &SecondSize, 0)))
      return;
    // The device's pieces hold whole frames: the first from the start of the pass, the second after it.
    std::memcpy(First, Samples.data(), FirstSize);
    if (Second) std::memcpy(Second, reinterpret_cast<const std::uint8_t*>(Samples.data()) + FirstSize, SecondSize);
    Stream->Unlock(First, FirstSize, Second, SecondSize);
    // Advances only after the pass is written; after an early return the next plan starts from the
    // same position.
    WritePosition = Pass.NextWritePosition;
  }

  const TSoundSource Source;
  HMODULE Library = nullptr;
  IDirectSound* Device = nullptr;
  IDirectSoundBuffer* Primary = nullptr;
  IDirectSoundBuffer* Stream = nullptr;
  bool TimerPeriodSet = false;
  HANDLE Thread = nullptr;
  std::atomic<bool> Stop{false};
  std::int32_t WritePosition = 0;  // the mixing thread's own
  std::array<std::int16_t, 2 * TStreamingRing::Frames> Samples{};  // a pass renders at most the whole ring
};

// Set only while the output runs; destroying the object is what stops the sound.
std::unique_ptr<TSoundOutput> Output;

} // namespace

std::string TWindowsPlatform::StartSoundOutput(TSoundSource Source) {
  // Already running: this succeeds, and the earlier Source stays in use.
  if (Output) return {};
  auto Starting = std::make_unique<TSoundOutput>(Source);
  // On failure Starting is destroyed on return, which releases whatever Start had acquired, and a
  // later call can try afresh.
  if (std::string Failure = Starting->Start(); !Failure.empty()) return Failure;
  Output = std::move(Starting);
  return {};
}

// Returns once the mixing thread has ended, so Source is not called afterwards; does nothing when
// no output runs.
void TWindowsPlatform::StopSoundOutput() { Output.reset(); }

bool TWindowsPlatform::SoundOutputRunning() const { return Output != nullptr; }

} // namespace quor
