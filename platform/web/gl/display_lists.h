// Display lists of the fixed-function layer: calls recorded as closures and replayed.
#pragma once

#include <functional>

namespace quor::webgl {

// While a list is being compiled, keeps Call in it and returns true; the caller then does
// nothing more. Otherwise returns false and the caller executes.
bool CompiledIntoList(std::function<void()> Call);

} // namespace quor::webgl
