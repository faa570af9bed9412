// The high-resolution clock: seconds since the program started.
#pragma once

namespace quor {

// Seconds since module start-up as a 32-bit float (its resolution coarsens as the run grows long).
float GetSeconds();

} // namespace quor
