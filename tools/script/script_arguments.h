// The values of a scripted run's options (--frames, --dt, --key, --mouse): anything else is a
// fatal error that names the option.
#pragma once

#include "app/headless_run.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quor::tools {

// A whole number of at least Minimum; What names it in the error. Minimum is wider than the
// count so that "one after the largest frame" stays representable.
std::int32_t ParseCount(std::string_view Text, const std::string& What, std::int64_t Minimum);
// --dt: a positive number of seconds that stays positive as a float.
double ParseStep(std::string_view Text);
// --key: FROM[-TO]:KEY.
TKeyHold ParseKeyHold(std::string_view Text);
// --mouse: FRAME:X,Y.
TMouseMove ParseMouseMove(std::string_view Text);

} // namespace quor::tools
