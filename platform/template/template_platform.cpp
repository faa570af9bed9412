// The template backend's stubs.
#include "platform/template/template_platform.h"

#include "platform/fatal_error.h"

namespace quor {
namespace {

// Ends the program with a message built from the operation's name, so NotWritten("Seconds")
// reports "TTemplatePlatform::Seconds is not written yet". Being noreturn is what lets stubs that
// promise a value, such as Seconds and ReadWholeFile, have no return statement.
[[noreturn]] void NotWritten(const char* Operation) {
  ShowFatalError(std::string("TTemplatePlatform::") + Operation + " is not written yet");
}

} // namespace

void TTemplatePlatform::OpenWindow(std::int32_t, std::int32_t, bool, const char*) { NotWritten("OpenWindow"); }
// Does nothing instead of failing, because OpenWindow ends the program here and so never leaves a
// window to close.
void TTemplatePlatform::CloseWindow() {}
void TTemplatePlatform::SwapWindowBuffers() { NotWritten("SwapWindowBuffers"); }
const void* TTemplatePlatform::CurrentGLContext() const { return nullptr; }
void* TTemplatePlatform::GLFunction(const char*) const { return nullptr; }
bool TTemplatePlatform::GLExtensionSupported(const char*) const { return false; }

bool TTemplatePlatform::DispatchPendingEvents() { NotWritten("DispatchPendingEvents"); }
void TTemplatePlatform::RunEventLoop(TFrameFunction, void*) { NotWritten("RunEventLoop"); }

float TTemplatePlatform::Seconds() const { NotWritten("Seconds"); }

std::vector<std::uint8_t> TTemplatePlatform::ReadWholeFile(const std::string&) const { NotWritten("ReadWholeFile"); }
std::string TTemplatePlatform::ExecutablePath() const { NotWritten("ExecutablePath"); }

bool TTemplatePlatform::CanShowMessageBox() const { return false; }
// The text is the reason nothing was shown; an empty string would tell the caller that the box had
// appeared.
std::string TTemplatePlatform::ShowMessageBox(const char*, const char*) { return "this platform has no message box yet"; }

// A non-empty reason means nothing started, which agrees with SoundOutputRunning's false and
// leaves StopSoundOutput nothing to undo.
std::string TTemplatePlatform::StartSoundOutput(TSoundSource) { return "this platform has no sound device yet"; }
void TTemplatePlatform::StopSoundOutput() {}
bool TTemplatePlatform::SoundOutputRunning() const { return false; }

std::vector<TGlyphBitmap> TTemplatePlatform::RasteriseGlyphs(std::int32_t, std::int32_t, std::int32_t) {
  NotWritten("RasteriseGlyphs");
}

} // namespace quor
