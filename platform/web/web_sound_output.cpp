// Web Audio: the page's audio node asks for sound on the main thread, between frames, and the
// source renders it there (quor-web.js converts it to the node's float channels).
#include "platform/web/web_platform.h"

#include <emscripten.h>

#include <array>

namespace quor {
namespace {

TSoundSource Source = nullptr;

// What the page's node asks for at a time; no more than one streaming ring's worth, the most a
// source renders in one call.
constexpr std::int32_t PullFrames = 1024;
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
  if (!EM_ASM_INT({ return QuorPage.startSound($0, $1); }, SoundDeviceRate, PullFrames))
    return "this browser has no Web Audio";
  Source = NewSource;
  return {};
}

void TWebPlatform::StopSoundOutput() {
  if (!Source) return;
  EM_ASM({ QuorPage.stopSound(); });
  Source = nullptr;
}

bool TWebPlatform::SoundOutputRunning() const { return Source != nullptr; }

} // namespace quor
