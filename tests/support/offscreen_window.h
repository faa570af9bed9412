// Test fixture: the real window opened on SDL's offscreen driver, with a current OpenGL context.
#pragma once

#include "tests/support/fatal_error_capture.h"

namespace quor::test {

// Opens the 800 x 600 window once for the test suite (no display needed) and closes it after.
class OffscreenWindow : public ThrowingFatalErrors {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
};

} // namespace quor::test
