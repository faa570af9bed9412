// The offscreen window fixture.
#include "tests/support/offscreen_window.h"

#include "platform/window.h"

namespace quor::test {

void OffscreenWindow::SetUpTestSuite() {
  UseOffscreenDisplay();
  OpenWindow(800, 600, false, "Quor test");
}

void OffscreenWindow::TearDownTestSuite() { CloseWindow(); }

} // namespace quor::test
