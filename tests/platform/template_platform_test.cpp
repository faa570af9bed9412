// The template backend stays a whole TPlatform whose stubs fail openly: an operation the engine
// needs ends in a fatal error that names it, an optional one answers "none".
#include "platform/template/template_platform.h"
#include "tests/support/fatal_error_capture.h"

#include <functional>
#include <type_traits>

namespace quor {
namespace {

// An operation added to the interface without a stub here stops the build at this line.
static_assert(!std::is_abstract_v<TTemplatePlatform>, "the template overrides every operation");

// The base class turns a fatal error into something a test can catch, so the loop below can go on
// to the next operation.
class TemplatePlatform : public test::ThrowingFatalErrors {
protected:
  TTemplatePlatform Backend;
};

// The operation's name becomes part of the expected message, for example
// "TTemplatePlatform::Seconds is not written yet". Renaming a method therefore means changing its
// string here as well.
TEST_F(TemplatePlatform, OperationsTheEngineNeedsAreFatalAndNameThemselves) {
  const struct {
    const char* Operation;
    // One signature for all the calls: each lambda supplies its own arguments and drops any
    // result.
    std::function<void(TTemplatePlatform&)> Call;
  } Cases[] = {
      {"OpenWindow", [](TTemplatePlatform& P) { P.OpenWindow(800, 600, false, "Quor"); }},
      {"SwapWindowBuffers", [](TTemplatePlatform& P) { P.SwapWindowBuffers(); }},
      {"DispatchPendingEvents", [](TTemplatePlatform& P) { P.DispatchPendingEvents(); }},
      {"RunEventLoop", [](TTemplatePlatform& P) { P.RunEventLoop([](void*) { return false; }, nullptr); }},
      {"Seconds", [](TTemplatePlatform& P) { P.Seconds(); }},
      {"ReadWholeFile", [](TTemplatePlatform& P) { P.ReadWholeFile("game.quor"); }},
      {"ExecutablePath", [](TTemplatePlatform& P) { P.ExecutablePath(); }},
      {"RasteriseGlyphs", [](TTemplatePlatform& P) { P.RasteriseGlyphs(16, 32, 127); }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Operation);
    EXPECT_FATAL(Case.Call(Backend), std::string("TTemplatePlatform::") + Case.Operation + " is not written yet");
  }
}

// None takes the form of the return type: null, false, or a text that is not empty, since for
// these two operations an empty text means success.
TEST_F(TemplatePlatform, OptionalOperationsAnswerNone) {
  EXPECT_EQ(Backend.CurrentGLContext(), nullptr);
  EXPECT_EQ(Backend.GLFunction("glGenFramebuffers"), nullptr);
  EXPECT_FALSE(Backend.GLExtensionSupported("GL_ARB_framebuffer_object"));
  EXPECT_FALSE(Backend.CanShowMessageBox());
  EXPECT_NE(Backend.ShowMessageBox("Quor", "text"), "") << "an empty text says the box was shown";
  EXPECT_NE(Backend.StartSoundOutput([](std::int16_t*, std::int32_t) {}), "") << "an empty text says the sound plays";
  EXPECT_FALSE(Backend.SoundOutputRunning());
  // Stopping and closing must be harmless when nothing was started or opened; a fatal error here
  // would fail the test.
  Backend.StopSoundOutput();
  Backend.CloseWindow();
}

} // namespace
} // namespace quor
