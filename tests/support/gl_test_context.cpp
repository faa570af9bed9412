// The shared test window and context: the engine's own window on the offscreen driver.
#include "tests/support/gl_test_context.h"

#include "core/screen_size.h"
#include "platform/headless/headless_platform.h"

namespace quor::test {

void GLContextTest::SetUpTestSuite() {
  static const bool Opened = [] {
    SetPlatform(&HeadlessPlatform());
    Platform().OpenWindow(ScreenWidth, ScreenHeight, false, "quor test");
    return true;
  }();
  (void)Opened;
}

} // namespace quor::test
