// The Windows backend's clock (the performance counter) and message box, and the build's backends.
#include "platform/windows/windows_platform.h"

#include "platform/unattended_platform.h"

#include <utility>

namespace quor {
namespace {

LARGE_INTEGER ReadCounter() {
  LARGE_INTEGER Count;
  QueryPerformanceCounter(&Count);
  return Count;
}

LARGE_INTEGER ReadFrequency() {
  LARGE_INTEGER Frequency;
  QueryPerformanceFrequency(&Frequency);
  return Frequency;
}

// Taken during start-up, so the clock counts from program start, not from the first frame.
const LARGE_INTEGER StartCount = ReadCounter();
const LARGE_INTEGER CounterFrequency = ReadFrequency();

TWindowsPlatform& Unattended() {
  static TWindowsPlatform Unseen(true);
  return Unseen;
}

} // namespace

float TWindowsPlatform::Seconds() const {
  const long double Ticks = static_cast<long double>(ReadCounter().QuadPart - StartCount.QuadPart);
  return static_cast<float>(Ticks / static_cast<long double>(CounterFrequency.QuadPart));
}

std::string TWindowsPlatform::ShowMessageBox(const char* Caption, const char* Text) {
  if (MessageBoxW(GetWindowHandle(), WideFromUtf8(Text).c_str(), WideFromUtf8(Caption).c_str(), MB_OK | MB_ICONERROR))
    return {};
  return LastErrorText();
}

void TWindowsPlatform::SetBeforePresent(std::function<void()> Hook) { BeforePresent = std::move(Hook); }

TPlatform& DefaultPlatform() {
  static TWindowsPlatform Desktop(false);
  return Desktop;
}

TPlatform& UnattendedPlatform() { return Unattended(); }

void SetBeforeUnattendedPresent(std::function<void()> Hook) { Unattended().SetBeforePresent(std::move(Hook)); }

} // namespace quor
