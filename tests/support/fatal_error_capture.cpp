// Anchors the test-support library.
#include "tests/support/fatal_error_capture.h"
