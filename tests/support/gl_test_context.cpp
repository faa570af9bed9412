// The shared test window and context: the engine's own window on the offscreen driver.
#include "tests/support/gl_test_context.h"

#include "core/screen_size.h"
#include "platform/headless/headless_platform.h"

#include <GL/gl.h>

namespace quor::test {

void GLContextTest::SetUpTestSuite() {
  static const bool Opened = [] {
    SetPlatform(&HeadlessPlatform());
    Platform().OpenWindow(ScreenWidth, ScreenHeight, false, "quor test");
    return true;
  }();
  (void)Opened;
}

void GLContextTest::TearDown() {
  GLint Framebuffer = -1, PushedAttributes = -1;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &Framebuffer);
  glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &PushedAttributes);
  EXPECT_EQ(Framebuffer, 0) << "the test left a framebuffer bound";
  EXPECT_EQ(PushedAttributes, 0) << "the test left attributes pushed";
  ThrowingFatalErrors::TearDown();
}

} // namespace quor::test
