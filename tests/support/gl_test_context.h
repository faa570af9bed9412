// Test helper: a hidden 800 x 600 window with a compatibility OpenGL context, shared by a test program.
#pragma once

#include "tests/support/fatal_error_capture.h"

namespace quor::test {

// Fixture base for tests that draw: the context is made on first use and stays current until the
// program ends (SDL_VIDEODRIVER=offscreen renders with Mesa's software rasteriser).
class GLContextTest : public ThrowingFatalErrors {
protected:
  static void SetUpTestSuite();
  // Fails a test that leaves a framebuffer bound or attributes pushed: the tests after it in the
  // same program would draw somewhere else, or from another state.
  void TearDown() override;
};

} // namespace quor::test
