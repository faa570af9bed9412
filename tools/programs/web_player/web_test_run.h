// The web player's test mode: a page asked for a scripted run (index.html?frames=N&dt=D...).
#pragma once

#include "app/quor_application.h"

#include <string>
#include <vector>

namespace quor::tools {

// Whether the arguments the page passed ask for the test mode (they hold --frames).
bool IsTestRun(const std::vector<std::string>& Arguments);

// Runs --frames N frames of --dt D seconds (--key and --mouse as quor render takes them), each in
// a timer task of its own, then stops with frame N on the canvas and writes "quor: done N" to the
// console and the page's document; with --audio it renders the sound as quor render --audio does,
// hands it to the page's sound node as it is rendered, and writes what the node received:
// "quor: audio FRAMES CRC" (the zlib CRC-32 of the 16-bit little-endian samples, in hex).
// Returns at once: the browser runs the frames.
void StartTestRun(TQuorApplication& Application, const std::vector<std::string>& Arguments);

} // namespace quor::tools
