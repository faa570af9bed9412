// Web Audio: the page's worklet node asks for sound by message as it plays; the source renders it
// on the main thread, between frames, and the page hands it to the node (quor_sound.js).
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <array>

namespace quor {
namespace {

TSoundSource Source = nullptr;

// What the page's node asks for at a time; no more than one streaming ring's worth, the most a
// source renders in one call. The node keeps two of them (93 ms) queued or on their way.
constexpr std::int32_t PullFrames = 1024;
constexpr std::int32_t FramesAhead = 2 * PullFrames;
std::array<std::int16_t, PullFrames * 2> Samples{};

} // namespace

// Fills the sample buffer with Frames frames (at most PullFrames) and returns it.
extern "C" EMSCRIPTEN_KEEPALIVE std::int16_t* QuorPullSound(std::int32_t Frames) {
  Samples.fill(0);
  if (Source && Frames > 0 && Frames <= PullFrames) Source(Samples.data(), Frames);
  return Samples.data();
}

// Browsers hold sound back until the page has a key press or a click; the page resumes it then.
std::string TWebPlatform::StartSoundOutput(TSoundSource NewSource) {
  if (!EM_ASM_INT({ return QuorSound.start($0, $1, $2); }, SoundDeviceRate, PullFrames, FramesAhead))
    return "this browser has no AudioWorklet (or the page is not served from a secure address)";
  Source = NewSource;
  return {};
}

void TWebPlatform::StopSoundOutput() {
  if (!Source) return;
  EM_ASM({ QuorSound.stop(); });
  Source = nullptr;
}

bool TWebPlatform::SoundOutputRunning() const { return Source != nullptr; }

} // namespace quor
