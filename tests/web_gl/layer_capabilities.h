// The capabilities the web GL layer's contract lists, for the desktop side to reset and compare.
#pragma once

#include <vector>

namespace quor::test {

// Those WebGL keeps too, which the layer sends on.
std::vector<unsigned> LayerContextCapabilities();
// Those the layer keeps itself.
std::vector<unsigned> LayerOwnCapabilities();

} // namespace quor::test
